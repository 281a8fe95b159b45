// Localization and the small widgets, each on its own.
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "ui/shell/LayoutHelpers.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/QualityManager.h"
#include "ui/shell/UISlider.h"
#include "ui/shell/UITimeCountDown.h"
#include "ui/shell/UIToggle.h"

namespace {

using testing::ElementsAre;

// No game is started here: each widget is built on a bare object. Where a widget stores a value,
// the name given to Build is the key it is stored under.
class WidgetsTest : public EngineTest {
protected:
    // The frame lets the manager start, which is when it reads the stored code and loads the
    // texts.
    void StartLocalization() {
        Build([](Object& object) { object.Add<LocalizedManager>(); });
        RunFrames();
    }

    static UITimeCountDown& BuildCountDown() {
        const auto builder = [](Object& object) {
            auto& countDown = object.Add<UITimeCountDown>();
            countDown.countDownStatus = object.Add<Label>();
            countDown.button = object.Add<Button>();
        };
        // The name is the same on every call, so each new count down picks up what the one before
        // it has stored.
        return Build(builder, "dailyPrize").Get<UITimeCountDown>();
    }
};

TEST_F(WidgetsTest, TheFirstLanguageIsTheDevices) {
    // The language part decides where the region has no file of its own, so pt_PT gets pt-BR.
    // Chinese is the case where the region matters: zh_TW gets zh-Hant and plain zh gets zh-Hans.
    // A language that is not offered, such as nl, gets en-UK.
    for (const auto& [device, code] : {std::pair{"vi", "vi-VN"},
                                       {"pt_PT.UTF-8", "pt-BR"},
                                       {"zh", "zh-Hans"},
                                       {"zh_TW", "zh-Hant"},
                                       {"nl", "en-UK"},
                                       {"", "en-UK"}}) {
        Device::Get().info.language = device;
        LocalizedManager::SetLocalized("");
        EXPECT_EQ(Prefs::GetString("localize"), code) << device;
    }
}

TEST_F(WidgetsTest, AStoredLanguageWithoutAFileFallsBackToEnglish) {
    Prefs::SetString("localize", "xx-XX");
    // No manager exists yet, so any text that is asked for is a placeholder.
    EXPECT_EQ(LocalizedManager::Key("base_Loading"), "...");
    StartLocalization();
    EXPECT_EQ(Prefs::GetString("localize"), "en-UK");
    // Spaces around a key are ignored.
    EXPECT_EQ(LocalizedManager::Key(" base_PleaseWait "), "Please wait");

    // An unknown key comes back without its base_ prefix, so the player still sees a word. The
    // error names the word, the language and the object that asked.
    EXPECT_EQ(LocalizedManager::Key("base_Unheard", &Build([](Object&) {}, "Asker")), "Unheard");
    EXPECT_THAT(TakeErrors(), ElementsAre("[LocalizationHelper] Unheard not found en-UK Asker"));
}

// The stored code is part of a path; any other text there must not reach a file.
TEST_F(WidgetsTest, AStoredCodeOutsideTheListReadsAsNone) {
    // The device speaks Vietnamese so that a rejected code can be told from an accepted one: the
    // first two texts would lead to the English file if they were used as a path.
    Device::Get().info.language = "vi";
    for (const char* stored : {"../locales/en-UK", "vi-VN/../en-UK", "/etc/hostname", "en-uk", " vi-VN"}) {
        Prefs::SetString("localize", stored);
        Object& manager = Build([](Object& object) { object.Add<LocalizedManager>(); });
        RunFrames();
        EXPECT_EQ(Prefs::GetString("localize"), "vi-VN") << stored;
        EXPECT_EQ(LocalizedManager::Key("base_PleaseWait"), "Vui lòng chờ") << stored;
        // The manager goes and a frame passes, so that the next round starts a new one that reads
        // the preference again.
        manager.Destroy();
        RunFrames();
    }
    StartLocalization();
    // Loading directly takes the same check, but the fallback differs: it is English, not the
    // language of the device.
    LocalizedManager::LoadLocalized("../locales/vi-VN");
    EXPECT_EQ(*LocalizedManager::stringCode, "en-UK");
    EXPECT_EQ(LocalizedManager::Key("base_PleaseWait"), "Please wait");
}

TEST_F(WidgetsTest, TextsFollowTheLanguageInTheirStyleEvenWhileHidden) {
    Object& object = Build([](Object& root) {
        root.Add<Label>();
        root.Add<UILocalizedText>("base_PleaseWait").textStyle = UILocalizedText::TextStyle::ToUpper;
    });
    // Destroyed before any language is loaded. The change of language must not reach it
    // afterwards.
    Build([](Object& root) { root.Add<UILocalizedText>("On"); }).Destroy();
    StartLocalization();
    EXPECT_EQ(object.Get<Label>().Text(), "PLEASE WAIT");
    // An inactive object must still get the new text, or it would show the old language when it is
    // next opened.
    object.SetActive(false);
    LocalizedManager::SetLocalized("vi-VN");
    // The upper-case style has to work beyond ASCII, on letters such as ò and ờ.
    EXPECT_EQ(object.Get<Label>().Text(), "VUI LÒNG CHỜ");
}

TEST_F(WidgetsTest, QualityIsDetectedFromMemory) {
    struct Case {
        Platform platform;
        int systemMb;
        int graphicsMb;
        Quality quality;
        float resolution;
    };
    using enum Platform;
    // Both memories count on Android: 1023 MB of graphics instead of 1024 costs Ultra, and 1023 MB
    // of system memory gives Low although 512 MB of graphics is enough for Normal. The same 2048
    // and 512 are Ultra on the desktop. On an iPhone 4096 MB of system memory does not make up for
    // 127 of graphics.
    for (const Case& one :
         {Case{Android, 3072, 1024, Quality::Ultra, 1}, Case{Android, 3072, 1023, Quality::High, 0.95f},
          Case{Android, 2048, 512, Quality::Normal, 0.9f}, Case{Android, 1023, 512, Quality::Low, 0.85f},
          Case{LinuxDesktop, 2048, 512, Quality::Ultra, 1}, Case{IPhone, 512, 128, Quality::Normal, 0.9f},
          Case{IPhone, 4096, 127, Quality::Low, 0.85f}}) {
        Device::Get().info = {
            .platform = one.platform, .systemMemoryMb = one.systemMb, .graphicsMemoryMb = one.graphicsMb};
        QualityManager::AutoCheckQuality();
        EXPECT_EQ(QualityManager::Quality(), one.quality) << one.systemMb << " " << one.graphicsMb;
        EXPECT_EQ(Screen::Get().resolutionScale, one.resolution);
    }
}

TEST_F(WidgetsTest, TheScalersMatchFollowsTheScreensShape) {
    // The height is 1000, so the widths read as ratios: 1.4 still belongs to the lowest step and
    // 1.401 to the next. The screen is resized before the build because no frame is run
    // afterwards.
    for (const auto& [width, match] : {std::pair{1400, 0.3f}, {1401, 0.5f}, {1700, 0.65f}}) {
        Screen::Get().Resize({width, 1000});
        Object& object =
            Build([](Object& root) { root.Add<CanvasScalerMatch>().arAanvasScaler = {root.Add<CanvasScaler>()}; });
        EXPECT_EQ(object.Get<CanvasScaler>().rule.match, match) << width;
    }
}

TEST_F(WidgetsTest, TheVibrationSwitchBuzzesOnlyWhenThePlayerTurnsItOn) {
    Prefs::SetInt("buzz", 1);
    const auto builder = [](Object& object) {
        object.Add<Toggle>(false);
        object.Add<UIVibrate>();
    };
    auto& vibrate = Build(builder, "buzz").Get<UIVibrate>();
    // The stored 1 wins over the false the toggle was built with.
    EXPECT_TRUE(vibrate.isOn());
    RunFrames();
    vibrate.SetIsOn(false);
    // Neither restoring the stored state nor switching off has buzzed.
    EXPECT_EQ(Device::Get().vibrations, 0);
    vibrate.SetIsOn(true);
    EXPECT_EQ(Device::Get().vibrations, 1);
}

TEST_F(WidgetsTest, ASliderIsStoredAndGlidesOnlyAboveTheLowestQuality) {
    Prefs::SetFloat("speed", 0.25f);
    const auto builder = [](Object& object) {
        object.Add<Slider>();
        auto& slider = object.Add<UISlider>();
        slider.valueText = object.Add<Label>();
        slider.scaleValue = 10;
        slider.valueName = " km";
    };
    auto& slider = Build(builder, "speed").Get<UISlider>();
    RunFrames();
    // 0.25 times the scale of 10, with one decimal, then the name, all in upper case.
    EXPECT_EQ(slider.valueText->Text(), "2.5 KM");
    slider.SetValueAnimation(0.5f, 1);
    // The target is stored at once, without waiting for a glide to arrive.
    EXPECT_EQ(Prefs::GetFloat("speed"), 0.5f);

    QualityManager::SetQuality(Quality::High);
    slider.SetValueAnimation(1, 1);
    // At this quality the handle is still under way after 1.5 seconds and has arrived by 2.1.
    RunSeconds(1.5);
    EXPECT_LT(slider.Value(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(slider.valueText->Text(), "10.0 KM");
}

TEST_F(WidgetsTest, ACountDownIsClaimedOnceAndOnlyInTime) {
    BuildCountDown().SetTimeInMinutes(1);
    UITimeCountDown& restored = BuildCountDown();
    int claims = 0;
    restored.EventIsTime.Connect(nullptr, [&claims] { ++claims; });
    // A time is already running, restored from the first widget, so the hour is ignored and the
    // text stays at one minute.
    restored.SetTimeInHours(1);
    EXPECT_EQ(restored.countDownStatus->Text(), "-01:00");
    // A press before the time is up claims nothing.
    restored.button->clicked();
    EXPECT_EQ(claims, 0);

    RunSeconds(61);
    EXPECT_EQ(restored.countDownStatus->Text(), "NOW Action!");
    restored.button->clicked();
    // The first press claims and hides the widget, so the second finds nothing left to claim.
    restored.button->clicked();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(restored.Owner().IsActive());
    // A new widget under the same name is not ready either: the claim was stored, not just kept in
    // the old one.
    EXPECT_FALSE(BuildCountDown().IsTime());
}

}  // namespace
