/*
 * Holds a game's live values and turns them into JSON and back. The live score runs ahead of the
 * written one: SetScore changes the first, and SetField copies it to the second together with the
 * grid. The falling-bricks state adds its own two entries after those of the base.
 */
#include "bricks/state/GameState.h"

#include <algorithm>

#include "bricks/state/UserProgress.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace Pellorin::Bricks {

void GameState::SetScore(int value) {
    score = value;
    topScore = std::max(topScore, score);
    StateUpdate.Raise();
}

void GameState::SetIsGameOver(bool value) {
    Machine().preferences.SetInt(UserProgress::PRE_MAX_KEY, UserProgress::PRE_MAX_START);
    isGameOver = value;
}

void GameState::SetField(std::optional<std::vector<int>> value) {
    field = std::move(value);
    // If the field is set at score 40 and merges then raise the score to 56, a save made for the
    // theme still writes 40 beside that field.
    fieldScore = score;
    fieldTopScore = topScore;
}

Json GameState::ToJson() const {
    Json json = Json::Object();
    json.SetNew("score", fieldScore);
    json.SetNew("topScore", fieldTopScore);
    json.SetNew("field", field.value_or(std::vector<int>{}));
    json.SetNew("isGameOver", isGameOver);
    json.SetNew("themeId", themeId);
    return json;
}

void GameState::FromJson(const Json& json) {
    if (json["score"].IsNumber()) score = json["score"].AsInt();
    if (json["topScore"].IsNumber()) topScore = json["topScore"].AsInt();
    if (json["field"].IsArray()) {
        std::vector<int> numbers;
        // A bad entry becomes -1 instead of being skipped, since a cell is found by its position:
        // with 7 rows, x 2 and y 3 are entry 17.
        for (const Json& entry : json["field"].Items()) numbers.push_back(entry.IsNumber() ? entry.AsInt() : -1);
        field = std::move(numbers);
    }
    if (json["isGameOver"].GetKind() == Json::Kind::Bool) isGameOver = json["isGameOver"].AsBool();
    if (json["themeId"].IsString()) themeId = json["themeId"].AsString();
    // The loaded scores belong to the loaded field, so saving again before the next SetField
    // writes the same values back.
    fieldScore = score;
    fieldTopScore = topScore;
}

Json BricksGameState::ToJson() const {
    Json json = GameState::ToJson();
    json.SetNew("currentBrick", Json::Object({{"x", currentBrick.x}, {"y", currentBrick.y}}));
    json.SetNew("nextBrick", nextBrick);
    return json;
}

void BricksGameState::FromJson(const Json& json) {
    GameState::FromJson(json);
    const Json& cell = json["currentBrick"];
    // A cell with just one readable coordinate is ignored whole, so that old and new values do not
    // mix.
    if (cell["x"].IsNumber() && cell["y"].IsNumber()) currentBrick = {cell["x"].AsInt(), cell["y"].AsInt()};
    if (json["nextBrick"].IsNumber()) nextBrick = json["nextBrick"].AsInt();
}

}  // namespace Pellorin::Bricks
