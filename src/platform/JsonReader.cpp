/*
 * Builds a Json tree from the callbacks of nlohmann's SAX parser, without that library's own tree
 * in between. Opening events push a container on a stack, closing events pop it, and a finished
 * value goes through Put into the innermost open container, or becomes the root when none is open.
 * A callback that returns false stops the parse, and the text left in `error` then goes to the
 * caller.
 */
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/Json.h"

/// Builds the tree from the parser's events. The lower-case names are those that the parser calls.
class Json::Reader {
public:
    bool null() { return Put(Json()); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t number) { return Put(number); }
    bool number_unsigned(std::uint64_t number) {
        // Whole numbers are held as signed 64-bit values, so 9223372036854775808 and above become
        // doubles and may lose their last digits.
        const bool fits = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return Put(fits ? Json(number) : Json(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_array() { return Close(); }
    bool key(std::string& text) {
        open.back().nextKey = text;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& failure) {
        // The message opens with a bracketed code, and may close with a long quotation of the bad text.
        std::string_view message = failure.what();
        // Without a space, find gives npos, and npos + 1 wraps round to 0, so nothing is cut off.
        message.remove_prefix(message.find(' ') + 1);
        error = message.substr(0, std::min(message.find("; last read"), MAX_ERROR_LENGTH));
        return false;
    }

    Json root;
    std::string error;

private:
    static constexpr std::size_t MAX_DEPTH = 64;
    static constexpr std::size_t MAX_ERROR_LENGTH = 200;

    struct Container {
        Json node;
        std::string nextKey;
        /// Finds a repeated key without a search, which would make large objects quadratic.
        std::unordered_map<std::string, std::size_t> positionOfKey;
    };

    bool Open(Json node) {
        // The 65th open container is refused, which also bounds the recursion of the writer.
        // Stopping here raises no parse_error event, so the message has to be set on the spot.
        if (open.size() == MAX_DEPTH) {
            error = "the text is nested too deeply";
            return false;
        }
        open.push_back({std::move(node)});
        return true;
    }

    bool Close() {
        // The node is moved out before the pop destroys its container; after the pop, Put finds
        // the parent on top.
        Json node = std::move(open.back().node);
        open.pop_back();
        return Put(std::move(node));
    }

    bool Put(Json node) {
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsArray()) {
            open.back().node.Add(std::move(node));
        } else if (node.Exists()) {
            // A null member is left out of its object, while a null in an array is still added.
            PutMember(open.back(), std::move(node));
        }
        return true;
    }

    static void PutMember(Container& object, Json node) {
        auto& members = std::get<std::vector<Member>>(object.node.value);
        // In {"a":1,"b":2,"a":3} the second "a" finds position 0, so 3 replaces 1 and the order
        // stays a, b. The map copies the key, which leaves nextKey free to be moved on the next
        // line.
        const auto [entry, isNew] = object.positionOfKey.try_emplace(object.nextKey, members.size());
        if (isNew) members.push_back({std::move(object.nextKey), Json()});
        members[entry->second].value = std::move(node);
    }

    std::vector<Container> open;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Reader reader;
    if (nlohmann::json::sax_parse(text, &reader)) return std::move(reader.root);
    if (error) *error = std::move(reader.error);
    return std::nullopt;
}
