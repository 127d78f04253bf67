/*
 * Keeps rasters, bitmaps and sizes in a folder, one file for each entry, so that later runs need
 * not draw them again. The `Store` methods pack their value into bytes, and `Store` writes these
 * behind a header and the full key. `Find` reads them back and checks the header, key and hash
 * before the typed methods unpack the content. Whatever fails to match counts as a miss, and a
 * failed write is at most logged, so a caller just draws the picture again. The methods are const
 * and change no member.
 */
#include "engine/render/painters/PictureCache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace render {
namespace {

/// Raised whenever what a file holds, or how pictures are drawn, changes: files of another format are misses.
constexpr std::uint32_t FORMAT = 1;
constexpr char MAGIC[4] = {'P', 'I', 'C', 'T'};

/// Before the key and the content.
struct Header {
    // Written to the file as it lies in memory, 4 + 4 + 3 x 8 = 32 bytes, so the order and types
    // of these fields are part of the format.
    char magic[4];
    std::uint32_t format;
    std::uint64_t keyBytes;
    std::uint64_t contentBytes;
    std::uint64_t contentHash;
};

// The values are stored in files, and `ReadPixelsHeader` takes those up to `Bitmap` for kinds with
// rows. A new kind must respect both.
enum class Kind : std::uint8_t { Mask, Colored, Bitmap, Size };

/// A folder that cannot be written is said once a run, not once a picture.
std::atomic<bool> toldUnwritable = false;

/// Before a raster's or a bitmap's rows, which follow without padding.
struct PixelsHeader {
    Kind kind;
    // Spelled out so that these bytes are zeroed and written as such, not left to chance as hidden
    // padding would be.
    std::uint8_t padding[3];
    std::int32_t x, y, width, height;
};

// Copies the record's memory as it is, so it suits only plain records without pointers.
template <class Record>
void Append(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Takes a record off the front. When too few bytes are left it changes neither argument. The copy
// is needed because the bytes may not be aligned for the record.
template <class Record>
bool Take(std::string_view& bytes, Record& record) {
    if (bytes.size() < sizeof record) return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return true;
}

// `rowAt` gives the start of each row, and just the row's own bytes are copied, so any gap between
// rows in memory stays out of the file.
std::string PixelsOf(Kind kind, PixelRect area, int bytesPerPixel, const auto& rowAt) {
    std::string bytes;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * bytesPerPixel;
    bytes.reserve(sizeof(PixelsHeader) + rowBytes * area.height);
    Append(bytes, PixelsHeader{kind, {}, area.x, area.y, area.width, area.height});
    for (int row = 0; row < area.height; ++row) bytes.append(reinterpret_cast<const char*>(rowAt(row)), rowBytes);
    return bytes;
}

int BytesPerPixel(Kind kind) {
    return kind == Kind::Mask ? 1 : sizeof(Pixel);
}

/// The header of a raster or bitmap, if the rows that it announces follow it exactly.
std::optional<PixelsHeader> ReadPixelsHeader(std::string_view& bytes) {
    PixelsHeader header{};
    if (!Take(bytes, header) || header.kind > Kind::Bitmap || header.width < 0 || header.height < 0) {
        return std::nullopt;
    }
    // Multiplied in 64 bits, since a damaged header may announce sizes whose product does not fit
    // in an `int`. As the rows must be there in full, callers do not allocate for pixels that the
    // file lacks.
    const auto rows = static_cast<std::uint64_t>(header.width) * header.height * BytesPerPixel(header.kind);
    if (bytes.size() != rows) return std::nullopt;
    return header;
}

}  // namespace

PictureCache::PictureCache(std::string folder) : folder(std::move(folder)) {}

std::uint64_t PictureCache::Hash(std::string_view bytes) {
    // FNV-1a, a word at a time, then the bytes left over.
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
    std::size_t at = 0;
    // Of 20 bytes, 16 go in as two words and the last 4 one by one. Words are read in the
    // machine's byte order, so the hash of the same bytes can differ on another kind of machine.
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * PRIME;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * PRIME;
    return hash;
}

// The name is the key's hash in 16 hexadecimal digits. Two keys may share one: the later entry
// then replaces the earlier, and `Find` tells them apart by the stored key.
std::string PictureCache::PathOf(const CacheKey& key) const {
    return fmt::format("{}/{:016x}", folder, Hash(key.Bytes()));
}

std::optional<std::string> PictureCache::Find(const CacheKey& key) const {
    if (!IsOn()) return std::nullopt;
    std::optional<std::string> file;
    try {
        file = platform::files::Read(PathOf(key));
    } catch (const platform::FileError& unreadable) {
        // An unreadable file is logged and then treated like one that is not there.
        Log::Info("[Pictures] {}", unreadable.what());
    }
    if (!file) return std::nullopt;
    std::string_view bytes = *file;
    Header header{};
    // `Take` has moved `bytes` past the header, so the lengths are compared with the rest alone.
    // The order of the tests matters: each relies on those before it, and the content is hashed
    // only once the lengths and the key are right.
    const bool whole = Take(bytes, header) && std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 &&
                       header.format == FORMAT && header.keyBytes == key.Bytes().size() &&
                       bytes.size() == header.keyBytes + header.contentBytes &&
                       bytes.substr(0, header.keyBytes) == key.Bytes();
    if (!whole || Hash(bytes.substr(header.keyBytes)) != header.contentHash) {
        Log::Info("[Pictures] {} is of another key or format, or damaged, so the picture is drawn again", PathOf(key));
        return std::nullopt;
    }
    return std::string(bytes.substr(header.keyBytes));
}

void PictureCache::Store(const CacheKey& key, std::string_view content) const {
    if (!IsOn()) return;
    Header header{{}, FORMAT, key.Bytes().size(), content.size(), Hash(content)};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    std::string bytes;
    bytes.reserve(sizeof header + key.Bytes().size() + content.size());
    Append(bytes, header);
    bytes += key.Bytes();
    bytes += content;

    // A temporary file of its own, since two threads or two runs of the game may store the same entry at once.
    const std::string path = PathOf(key);
    // `mkstemp` writes the real name over the X's, so the string must be writable and is used
    // again below. The file lies in the same folder as its target, so that the rename stays within
    // one file system and replaces the entry in one step: a reader sees the old file or the whole
    // new one.
    std::string temporary = path + ".XXXXXX";
    std::error_code error;
    // An error here does not decide the outcome. If the file can be written all the same, the
    // rename sets `error` anew.
    std::filesystem::create_directories(folder, error);
    const int file = mkstemp(temporary.data());
    bool written = file >= 0;
    // A write may take just part of the bytes, so the loop goes on with the rest. One interrupted
    // by a signal is tried again, and other failures end the loop.
    for (std::string_view left = bytes; written && !left.empty();) {
        const ssize_t count = write(file, left.data(), left.size());
        written = count > 0 || (count < 0 && errno == EINTR);
        if (count > 0) left.remove_prefix(count);
    }
    // Closing can report a write that failed late, and such a file must not replace the entry.
    if (file >= 0 && close(file) != 0) written = false;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        if (file >= 0) unlink(temporary.c_str());
        // `exchange` gives the old value, so of several threads that fail at once only one logs.
        if (!toldUnwritable.exchange(true)) {
            Log::Info("[Pictures] Cannot keep pictures in {}: {}. They are drawn again in each run.", folder,
                      error ? error.message() : strerror(errno));
        }
    }
}

std::optional<Raster> PictureCache::FindRaster(const CacheKey& key) const {
    const std::string content = Find(key).value_or("");
    std::string_view bytes = content;
    const std::optional<PixelsHeader> header = ReadPixelsHeader(bytes);
    // Rasters are masks or coloured, so a bitmap's entry is refused although its rows are laid out
    // alike.
    if (!header || header->kind == Kind::Bitmap) return std::nullopt;
    // A picture that shows nothing at its size.
    if (header->width == 0 || header->height == 0) return Raster();
    const bool isMask = header->kind == Kind::Mask;
    Raster raster(isMask ? Raster::Format::Mask : Raster::Format::Colored,
                  {header->x, header->y, header->width, header->height});
    const std::size_t rowBytes = static_cast<std::size_t>(header->width) * BytesPerPixel(header->kind);
    // Copied row by row to the address that the raster gives for each, since its rows need not
    // follow each other directly. The coordinates are those of its area: with a `y` of -5, row 2
    // goes to -3.
    for (int row = 0; row < header->height; ++row) {
        const int y = header->y + row;
        void* start = isMask ? static_cast<void*>(&raster.CoverageAt(header->x, y))
                             : static_cast<void*>(&raster.PixelAt(header->x, y));
        std::memcpy(start, bytes.data() + row * rowBytes, rowBytes);
    }
    return raster;
}

void PictureCache::StoreRaster(const CacheKey& key, const Raster& raster) const {
    const PixelRect area = raster.Area();
    // An empty raster, of a picture that shows nothing at this size, is stored with no rows.
    if (area.IsEmpty()) return Store(key, PixelsOf(Kind::Mask, {}, 1, [](int) { return ""; }));
    // The cast gives access to `CoverageAt` and `PixelAt`, and the pixels are only read through
    // them.
    auto& pixels = const_cast<Raster&>(raster);
    if (raster.IsMask()) {
        Store(key, PixelsOf(Kind::Mask, area, 1, [&](int row) { return &pixels.CoverageAt(area.x, area.y + row); }));
    } else {
        Store(key, PixelsOf(Kind::Colored, area, sizeof(Pixel),
                            [&](int row) { return &pixels.PixelAt(area.x, area.y + row); }));
    }
}

std::optional<Bitmap> PictureCache::FindBitmap(const CacheKey& key) const {
    const std::string content = Find(key).value_or("");
    std::string_view bytes = content;
    const std::optional<PixelsHeader> header = ReadPixelsHeader(bytes);
    // Sizes of zero are refused here, just as `StoreBitmap` does not store them.
    if (!header || header->kind != Kind::Bitmap || header->width == 0 || header->height == 0) return std::nullopt;
    Bitmap bitmap(header->width, header->height);
    // The header is already off the front and the length was checked, so what is left is exactly
    // the bitmap's pixels.
    std::memcpy(bitmap.pixels.data(), bytes.data(), bytes.size());
    return bitmap;
}

void PictureCache::StoreBitmap(const CacheKey& key, const Bitmap& bitmap) const {
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    Store(key, PixelsOf(Kind::Bitmap, {0, 0, bitmap.width, bitmap.height}, sizeof(Pixel),
                        [&](int row) { return &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width]; }));
}

std::optional<Vec2> PictureCache::FindSize(const CacheKey& key) const {
    const std::string content = Find(key).value_or("");
    Kind kind{};
    Vec2 size;
    std::string_view bytes = content;
    // The content must be one byte of kind and one `Vec2`, with nothing after them.
    if (!Take(bytes, kind) || kind != Kind::Size || !Take(bytes, size) || !bytes.empty()) return std::nullopt;
    // Also refuses a NaN, so `NaturalSize` gets a size it can divide by, or none.
    if (!(size.x > 0 && size.y > 0)) return std::nullopt;
    return size;
}

void PictureCache::StoreSize(const CacheKey& key, Vec2 size) const {
    std::string bytes;
    // Appended one after the other, not as one struct, so no padding comes between them.
    // `FindSize` takes them in the same order.
    Append(bytes, Kind::Size);
    Append(bytes, size);
    Store(key, bytes);
}

}  // namespace render
