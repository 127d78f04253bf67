/*
 * Spends, refills and stores one booster. The cool-down is kept as an end time rather than a
 * running counter, so nothing has to tick: Use sets the end, and the time left is worked out from
 * the clock on request.
 */
#include "garden/records/FlowerBooster.h"

#include <algorithm>

#include "framework/Utilities.h"
#include "garden/records/Amounts.h"
#include "platform/Json.h"
#include "platform/Log.h"

using Pellorin::Utilities::SystemTimeInSeconds;

bool FlowerBooster::Use() {
    if (!HasUses() || IsCoolingDown()) return false;
    // The free use goes first and leaves the stock alone; HasUses has made sure that hasNum is
    // above 0 in the other branch.
    if (beFree) {
        beFree = false;
    } else {
        --hasNum;
    }
    CDEndTime = SystemTimeInSeconds() + CDTime;
    return true;
}

void FlowerBooster::AddBooster(int num) {
    hasNum = Amounts::Sum(hasNum, num);
}

void FlowerBooster::FreshCD() {
    CDEndTime = SystemTimeInSeconds();
}

std::int64_t FlowerBooster::GetLeftCD() const {
    return Amounts::WholeSeconds(CDEndTime - SystemTimeInSeconds());
}

void FlowerBooster::SetBeFree(bool value) {
    beFree = value;
    FreshCD();
}

Json FlowerBooster::Save() const {
    return Json::Object({{"boosterType", boosterType},
                         {"hasNum", hasNum},
                         {"CDEndTime", Amounts::TimeToText(CDEndTime)},
                         {"BeFree", beFree}});
}

void FlowerBooster::Load(const Json& jsonObj) {
    const int type = jsonObj["boosterType"].AsInt();
    if (type >= 0 && type < std::ssize(BOOSTER_TYPE_NAMES)) boosterType = static_cast<BoosterType>(type);
    // Must come before CDEndTime is read: SetBeFree moves the end to the present, which would wipe
    // out the loaded one. That present time also serves as the fallback for TimeFromText.
    SetBeFree(jsonObj["BeFree"].AsBool());
    hasNum = std::max(jsonObj["hasNum"].AsInt(), 0);

    const std::string endText = jsonObj["CDEndTime"].AsString();
    Log::Info("Load CDEndTime.ToString() {}", endText);
    CDEndTime = Amounts::TimeFromText(endText, CDEndTime);
}
