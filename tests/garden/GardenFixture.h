#pragma once

#include <gmock/gmock.h>

#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/GardenIds.h"
#include "platform/Platform.h"
#include "support/AppTest.h"

/// The real app, with short cuts to the garden's states.
class GardenFixture : public AppTest {
protected:
    static constexpr double DAY = 24 * 60 * 60;

    static FlowerManager& Garden() { return *FlowerManager::Instance(); }
    static FlowerTaskManager& Tasks() { return *FlowerTaskManager::Instance(); }

    static void SetPool(int points) { Garden().AddGrowVal(points - Garden().GrowVal()); }

    /// Plants the first seed, and lets it have grown that far.
    static Flower& GrowFirstFlower(int growth) {
        Flower& flower = *Garden().UnlockSeeds().at(0);
        flower.oldGrowVal = flower.growVal = growth;
        Garden().PlantingFlower(flower);
        return flower;
    }

    /// Unlocks seeds and turns them into blossoms, in their order, until there are that many.
    static void HaveBlossoms(int count) {
        while (std::ssize(Garden().GetUserFlowers(FlowerState::Blossom)) < count) {
            Garden().UnlockSeeds();
            Garden().GetSeedList().at(0)->flowerState = FlowerState::Blossom;
        }
    }

    /// Closes whatever greets the player, one popup after another.
    void Settle() {
        for (Wait(1); !Popups().empty(); Wait(1)) Pellorin::PopupManager::Instance()->CloseAllPopup();
    }

    void OpenGarden() {
        Garden().SetIsFirst(false);
        Settle();
        Tap("garden");
        Settle();
    }
};
