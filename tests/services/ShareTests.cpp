/*
 * Checks sharing through a desktop that records what was opened and copied. Pictures go through a
 * file in the cache folder and text goes straight to the share sheet, whose buttons the tests tap.
 * Failures must reach the caller as a JavaError or appear in the log.
 */
#include <gmock/gmock.h>

#include "framework/utilities/ExternalAndroid.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "services/share/QuorvelNativeShare.h"
#include "services/share/ShareHelper.h"
#include "support/AppTest.h"

namespace {

using Sharing = AppTest;

TEST_F(Sharing, TheSheetOffersThePictureThatWasWrittenLast) {
    Launch();
    // The cast to a reference throws std::bad_cast if the machine has some other desktop.
    const auto& desktop = dynamic_cast<platform::RecordingDesktop&>(*Machine().desktop);
    const std::string path = Machine().folders.cache + "/ShareInfo.png";
    // The pictures differ in size and colour but share one path, so a file left from the first
    // round cannot pass for the second.
    for (const Bitmap& picture : {Bitmap(8, 8, 0xff112233), Bitmap(4, 6, 0xff445566)}) {
        std::vector<std::string> reports;
        ShareHelper::Share(picture, "ShareInfo", "message", "sub", [&](const std::string& failure) {
            reports.push_back(failure);
            // Read inside the callback, which proves that the file is complete by the time the
            // report arrives.
            EXPECT_EQ(Bitmap::DecodePng(platform::files::Read(path).value()), picture);
        });
        TapWhenReady("share_open");
        EXPECT_THAT(reports, testing::ElementsAre(""));
        Tap("share_copy");
        EXPECT_EQ(TextOf("share_path"), path);
        Tap("share_close");
        EXPECT_FALSE(IsVisible("share_path"));
    }
    EXPECT_THAT(desktop.opened, testing::ElementsAre(path, path));
    EXPECT_EQ(desktop.clipboard, path);

    ShareHelper::Share("Unused", "Hello", "sub");
    TapWhenReady("share_copy");
    EXPECT_EQ(desktop.clipboard, "Hello");
    Tap("share_close");

    QuorvelNativeShare::Instance()->NativeShare("Hello again");
    EXPECT_EQ(QuorvelNativeShare::Instance(), QuorvelNativeShare::Instance());
    TapWhenReady("share_copy");
    EXPECT_EQ(desktop.clipboard, "Hello again");
}

TEST_F(Sharing, WhatCannotBeDoneReachesTheCaller) {
    // Neither call needs the main scene, so the launch page is enough.
    Start();
    EXPECT_THROW(ShareHelper::ShareImage(folder.Path("missing.png"), "", ""), platform::JavaError);
    EXPECT_THROW(Pellorin::Utilities::CallExternalAndroid<int>("vibrate", {200}), platform::JavaError);
}

TEST_F(Sharing, APictureThatCannotBeReadBackIsNamedInTheLogAndItsPathStillOffered) {
    Launch();
    const std::string path = folder.Path("damaged.png");
    platform::files::WriteAtomically(path, "not a picture");
    ShareHelper::ShareImage(path, "message", "sub");
    Wait(0.1);
    EXPECT_EQ(TextOf("share_path"), path);
    // Taking the line also marks it as expected; left in the log, it would fail the test at its
    // end.
    EXPECT_TRUE(log.TakeError("Cannot show the picture at " + path));
}

}  // namespace
