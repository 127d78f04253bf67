/*
 * Reads theme collections from config files and keeps them for the run. LoadThemesCollection looks
 * in the cache first, and on a miss reads every theme of the file through ReadTheme, which checks
 * colours and brings in shared picture sets. A result enters the cache only after its checks, so a
 * failed read leaves no half filled entry. Themes are handed out as shared pointers to const, so
 * holders of the same theme can compare pointers.
 */
#include "bricks/theme/ThemePreset.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "platform/Config.h"

namespace Pellorin::Bricks {

namespace {

// Picture sets are kept by their own name, apart from the collections, so that themes which name
// the same set share one copy.
struct Loaded {
    std::map<std::string, ThemesCollection, std::less<>> collections;
    std::map<std::string, std::shared_ptr<const SpritesCollection>, std::less<>> pictures;
};

Color ReadColor(const Config& config) {
    const std::optional<Color> color = Color::Parse(config.String());
    if (!color) config.Fail("must be a colour such as \"#f2f6fd\" or \"#f2f6fd80\"");
    // This counts on Fail not returning, since an empty optional must not be dereferenced.
    return *color;
}

std::vector<Color> ReadColors(const Config& config) {
    std::vector<Color> colors;
    for (const Config& item : config.Items()) colors.push_back(ReadColor(item));
    if (colors.empty()) config.Fail("must hold at least one colour");
    return colors;
}

std::shared_ptr<const SpritesCollection> ReadPictures(const std::string& name) {
    auto& known = RunWide<Loaded>().pictures;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const Config config = Config::Load("bricks/pictures_" + name);
    auto collection = std::make_shared<SpritesCollection>();
    for (const std::string& path : config["sprites"].Strings()) collection->sprites.emplace_back(path);
    if (collection->sprites.empty()) config["sprites"].Fail("must name at least one picture");
    return known[name] = collection;
}

std::shared_ptr<const ThemePreset> ReadTheme(const Config& config) {
    auto theme = std::make_shared<ThemePreset>();
    theme->name = config["name"].String();
    const Config price = config["price"];
    // The position in this list becomes the PriceType value, so the names must stand in the order
    // of the enum.
    theme->price = {static_cast<PriceType>(price["type"].OneOf({"Coins", "Ads"})), price["value"].Int()};
    // A theme without pictures keeps the default label: text, with a null collection.
    if (config.Has("pictures")) {
        theme->label = {LabelType::Sprite, ReadPictures(config["pictures"].String())};
    }
    theme->labelColors = ReadColors(config["labelColors"]);
    theme->spriteColors = ReadColors(config["spriteColors"]);
    theme->buttonColors = ReadColors(config["buttonColors"]);
    theme->emptyColor = ReadColor(config["emptyColor"]);
    theme->fieldColor = ReadColor(config["fieldColor"]);
    theme->text = ReadColor(config["text"]);
    theme->backgroundColor = ReadColor(config["backgroundColor"]);
    // Left out, the sprite stays empty, and SetThemeBackground then shows a plain shape in the
    // background colour.
    if (config.Has("backgroundSprite")) theme->backgroundSprite = Sprite(config["backgroundSprite"].String());
    return theme;
}

}  // namespace

Color Pick(const std::vector<Color>& table, int index) {
    // The empty case must be caught first: Clamped takes size() - 1, which wraps round to a huge
    // number for an empty table, and at() would throw. With three colours, index -1 gives the
    // first and index 5 the third.
    return table.empty() ? Color::White() : Clamped(table, index);
}

const ThemesCollection& LoadThemesCollection(const std::string& gameId) {
    auto& known = RunWide<Loaded>().collections;
    if (const auto found = known.find(gameId); found != known.end()) return found->second;
    const Config config = Config::Load("bricks/themes_" + gameId);
    ThemesCollection collection;
    for (const Config& theme : config["themes"].Items()) collection.themes.push_back(ReadTheme(theme));
    if (collection.themes.empty()) config["themes"].Fail("must hold at least one theme");
    // The returned reference stays good when other games are loaded later, since std::map does not
    // move its entries on insertion.
    return known[gameId] = std::move(collection);
}

}  // namespace Pellorin::Bricks
