#include "engine/render/Presenter.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "data/PlayerPrefSave.h"
#include "data/Tutorial.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "playtest/Driver.h"
#include "playtest/Follower.h"
#include "playtest/Furnishing.h"
#include "playtest/TemporaryFolder.h"
#include "ui/shell/UIToast.h"

namespace {

/// In units of a channel. A cut shape is shaded and sampled from corners of its own, whose rounding may tip a colour
/// or a texture's weight by its last step, and its blend over what is under it by one more.
constexpr int MostStepsOfACut = 2;
/// Where a slanting edge of a shape crosses a region's edge, the cut makes a corner beside it, which the driver moves
/// to its grid of 1/256 pixel: a pixel whose centre lies as close as that to the edge may be left to what is under the
/// shape, or the reverse. It comes about once in a few hundred pictures of the full farm, one pixel at a time; a gap
/// between shapes, or a shape painted twice along a region's edge, is a line of them.
constexpr int MostPixelsTurnedAtSlantingEdges = 2;

struct ShownDifference {
    int pixels = 0;
    /// Those that differ by more than `MostStepsOfACut`.
    int beyond = 0;
};

ShownDifference Between(const Bitmap& a, const Bitmap& b) {
    ShownDifference difference;
    for (int y = 0; y < a.Size().y; ++y) {
        for (int x = 0; x < a.Size().x; ++x) {
            const Pixel p = a.At(x, y);
            const Pixel q = b.At(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            difference.pixels += most > 0 ? 1 : 0;
            difference.beyond += most > MostStepsOfACut ? 1 : 0;
        }
    }
    return difference;
}

/// Of the corners at which shapes of `list` meet, to within `Near` pixels, those that `picture` shows apart, as when
/// one shape is held where an earlier picture showed it and the other is painted where it is now. Comparing with a
/// whole repaint of the same picture does not see such a gap, since it is in the picture itself.
int PartedCorners(const DrawList& list, const DrawList& picture) {
    /// Pixels: the slices of a panel reckoned by separate sums meet to within a few steps of a float.
    constexpr float Near = 1.f / 64;
    struct Meeting {
        std::size_t item;
        std::size_t corner;
    };
    std::unordered_map<std::uint64_t, std::vector<Meeting>> byPlace;
    const auto placeOf = [](Vec2 point) {
        const auto x = static_cast<std::int64_t>(std::lround(point.x / Near));
        const auto y = static_cast<std::int64_t>(std::lround(point.y / Near));
        return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(y);
    };
    const std::span<const DrawItem> items = list.Items();
    for (std::size_t item = 0; item < items.size(); ++item) {
        const std::span<const Vertex> corners = list.VerticesOf(items[item]);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            byPlace[placeOf(corners[corner].position)].push_back({item, corner});
        }
    }
    const auto shownAt = [&](const Meeting& meeting) {
        return picture.VerticesOf(picture.Items()[meeting.item])[meeting.corner].position;
    };
    int parted = 0;
    for (const auto& [place, meetings] : byPlace) {
        for (std::size_t at = 1; at < meetings.size(); ++at) {
            if (meetings[at].item == meetings[0].item) continue;
            const Vec2 apart = shownAt(meetings[at]) - shownAt(meetings[0]);
            parted += std::max(std::abs(apart.x), std::abs(apart.y)) > 2 * Near ? 1 : 0;
        }
    }
    return parted;
}

/// Two windows on a display, each drawn in by a presenter of its own through the window's own driver, with its rules
/// for which pixels a shape covers and how a texture is sampled: one repaints by regions, as the game's window does,
/// and the other paints each of the same pictures whole. Both keep their pictures in textures, read back each frame.
/// ctest runs these under Xvfb, as `app/repaint`.
class RepaintedWindowTest : public testing::Test {
protected:
    static constexpr Vec2i Size{1280, 720};

    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "needs a display: " << SDL_GetError();
        Open(Size);
    }

    void TearDown() override {
        Close();
        SDL_Quit();
    }

    /// Both windows at this size, and the counts from nothing.
    void Open(Vec2i size) {
        Close();
        size_ = size;
        for (SDL_Window*& window : windows_) {
            window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
            ASSERT_TRUE(window) << SDL_GetError();
        }
        repainted_ = std::make_unique<Presenter>(windows_[0]);
        whole_ = std::make_unique<Presenter>(windows_[1]);
        planner_ = Repainter();
        planner_.heldDrift = Repainter::UnseenDrift;
        mostPartedCorners_ = 0;
        compared_ = 0;
        byRegions_ = 0;
        mostDifferingPixels_ = 0;
        mostPixelsBeyond_ = 0;
        worstFrame_ = 0;
    }

    void Close() {
        repainted_.reset();
        whole_.reset();
        for (SDL_Window*& window : windows_) {
            if (window) SDL_DestroyWindow(window);
            window = nullptr;
        }
    }

    /// Shows the list both ways, and answers what the repainted window shows; empty when it painted the list whole
    /// and straight into the window.
    Bitmap Show(const DrawList& list) {
        // A repainter of its own, with the window's settings, sees the same lists and says what picture they make.
        const Repainter::Plan plan = planner_.Next(list);
        mostPartedCorners_ = std::max(mostPartedCorners_, PartedCorners(list, *plan.picture));
        repainted_->Present(list);
        // Painted whole, from the same plan: the other presenter's repainter has seen the same lists.
        whole_->ForgetPicture();
        whole_->Present(list);
        Bitmap shown = repainted_->ReadKeptPicture();
        if (shown.IsEmpty()) return shown;
        const ShownDifference difference = Between(shown, whole_->ReadKeptPicture());
        ++compared_;
        byRegions_ += repainted_->LastRepaint().share < 1 ? 1 : 0;
        mostDifferingPixels_ = std::max(mostDifferingPixels_, difference.pixels);
        if (difference.beyond > mostPixelsBeyond_) {
            mostPixelsBeyond_ = difference.beyond;
            worstFrame_ = compared_;
        }
        return shown;
    }

    /// Each frame of the game from here on goes through `Show`, and then to `look`.
    void Watch(std::function<void(const Bitmap& shown)> look = {}) {
        Graphics::SetPresenter([this, look = std::move(look)](const DrawList& list) {
            const Bitmap shown = Show(list);
            if (look && !shown.IsEmpty()) look(shown);
        });
    }

    void ExpectTheSamePictures(int leastCompared) const {
        EXPECT_GE(compared_, leastCompared);
        EXPECT_LE(mostPixelsBeyond_, MostPixelsTurnedAtSlantingEdges) << "in picture " << worstFrame_;
        EXPECT_LT(mostDifferingPixels_, size_.x * size_.y / 100);
        EXPECT_EQ(mostPartedCorners_, 0) << "shapes that meet are shown apart";
        std::cout << "compared " << compared_ << " pictures, " << byRegions_ << " repainted by regions; at most "
                  << mostPixelsBeyond_ << " pixels apart\n";
    }

    std::array<SDL_Window*, 2> windows_{};
    std::unique_ptr<Presenter> repainted_;
    std::unique_ptr<Presenter> whole_;
    TemporaryFolder folder_;
    Vec2i size_;
    Repainter planner_;
    int mostPartedCorners_ = 0;
    int compared_ = 0;
    /// Of those compared.
    int byRegions_ = 0;
    int mostDifferingPixels_ = 0;
    /// The picture, counted from 1, that differs most.
    int worstFrame_ = 0;
    int mostPixelsBeyond_ = 0;
};

void AddBox(DrawList& list, const Box& box, Color color) {
    const std::array<Corner, 4> corners{{{box.min, {}, color},
                                         {{box.max.x, box.min.y}, {}, color},
                                         {box.max, {}, color},
                                         {{box.min.x, box.max.y}, {}, color}}};
    list.Add(nullptr, corners, box);
}

TEST_F(RepaintedWindowTest, PaintsNothingBeyondARegionThatAShapeEndsJustPast) {
    // A small square changes colour, which repaints the tile from 64,64 to 72,72. A translucent one over it ends just
    // past the tile on one side, where the driver may round its corners out to the pixels' centres; painted again
    // over the kept picture there, it would darken them.
    constexpr Box Tile{{64, 64}, {72, 72}};
    const Engine engine({.screenSize = Size});
    for (const float overhang : {0.3f, 0.45f, 0.49f, 0.499f}) {
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(testing::Message() << "by " << overhang << " on side " << side);
            Box shade{{66, 66}, {70, 70}};
            const int axis = side % 2;
            if (side < 2) {
                shade.min[axis] = Tile.min[axis] - overhang;
            } else {
                shade.max[axis] = Tile.max[axis] + overhang;
            }
            const auto paint = [&](Color under) {
                DrawList list;
                list.Reset(Size, Color{0.2f, 0.4f, 0.8f, 1});
                AddBox(list, {{65, 65}, {71, 71}}, under);
                AddBox(list, shade, Color{0, 0, 0, 0.5f});
                return list;
            };
            repainted_->Present(paint(Color{1, 0, 0, 1}));
            const DrawList changed = paint(Color{0, 1, 0, 1});
            repainted_->Present(changed);
            ASSERT_LT(repainted_->LastRepaint().share, 0.001);
            whole_->ForgetPicture();
            whole_->Present(changed);
            EXPECT_TRUE(repainted_->ReadKeptPicture() == whole_->ReadKeptPicture());
        }
    }
}

TEST_F(RepaintedWindowTest, PaintsTheFullFarmAsAWholeRepaintWould) {
    // Swaying crops, breathing and walking animals, working factories, and a toast that slides in and out.
    constexpr int Plots = 40;
    const LaunchOptions options{.engine = {.screenSize = Size, .saveFolder = folder_.path},
                                .game = {.variant = BuildMarketing::AllGame, .isTest = true}};
    {
        Driver writer(options);
        Furnishing::WriteFullFarmPlayer();
        writer.Wait(8);
        Furnishing().BuildFullFarm(Plots);
        writer.Quit();
    }
    Driver driver(options);
    driver.Wait(8);
    Watch();
    driver.Wait(1);
    UIToast::Show("Please open the previous map!");
    driver.Wait(3);
    Graphics::SetPresenter({});
    ExpectTheSamePictures(3 * Driver::FramesPerSecond);
}

/// The pixels in the bands across the middle of the box, either way, that show the colour at `outside`.
int ShowingThrough(const Bitmap& shown, const Box& box, Vec2i outside) {
    /// In units of a channel, over the three.
    constexpr int Near = 24;
    /// Pixels: clear of the rounded corners, and of the ink's edge as the box pulses.
    constexpr float Inset = 6;
    constexpr float HalfBand = 8;
    const Pixel through = shown.At(outside.x, outside.y);
    const Vec2 centre = box.Centre();
    int showing = 0;
    for (const Box& band : {Box{{box.min.x + Inset, centre.y - HalfBand}, {box.max.x - Inset, centre.y + HalfBand}},
                            Box{{centre.x - HalfBand, box.min.y + Inset}, {centre.x + HalfBand, box.max.y - Inset}}}) {
        for (int y = static_cast<int>(band.min.y); y < static_cast<int>(band.max.y); ++y) {
            for (int x = static_cast<int>(band.min.x); x < static_cast<int>(band.max.x); ++x) {
                const Pixel p = shown.At(x, y);
                const int distance = std::abs(p.r - through.r) + std::abs(p.g - through.g) + std::abs(p.b - through.b);
                showing += distance < Near ? 1 : 0;
            }
        }
    }
    return showing;
}

LaunchOptions FirstMiniGame(Vec2i size, const TemporaryFolder& save, const char* language) {
    LaunchOptions options{.engine = {.screenSize = size, .saveFolder = save.path},
                          .game = {.variant = BuildMarketing::AllGame, .isTest = true}};
    options.engine.device.language = language;
    return options;
}

/// A new player's first mini-game, just after the farm's tutorial, with its loading screen gone.
bool EnterFirstMiniGame(Driver& driver) {
    PlayerPrefSave::SetIsTutorial(true);
    PlayerPrefSave::SetStepTutorial(static_cast<int>(TutorialStep::Done));
    PlayerPrefSave::SetLevel(5);
    if (!driver.RunUntil([] { return Target("farmrescue_01").Find().has_value(); })) return false;
    driver.Wait(4);
    return true;
}

TEST_F(RepaintedWindowTest, ShowsTheWinPanelsPulsingButtonWholeInEveryFrame) {
    for (const char* language : {"en", "vi"}) {
        SCOPED_TRACE(language);
        TemporaryFolder save;
        Driver driver(FirstMiniGame(Size, save, language));
        ASSERT_TRUE(EnterFirstMiniGame(driver));
        driver.Tap(driver.Aim(Target("stone_pin")));
        ASSERT_TRUE(driver.RunUntil([] { return Target("win").Find().has_value(); }));
        driver.Wait(1);

        int frames = 0;
        int worstFrame = 0;
        int mostShowing = 0;
        Watch([&](const Bitmap& shown) {
            ++frames;
            const Box button = Target("animBtnNext").Get().box;
            // The panel, beside the button.
            const Vec2i outside(Vec2{button.min.x - 12, button.Centre().y});
            const int showing = ShowingThrough(shown, button, outside);
            if (showing > mostShowing) {
                mostShowing = showing;
                worstFrame = frames;
            }
        });
        driver.Wait(3);
        Graphics::SetPresenter({});
        EXPECT_EQ(mostShowing, 0) << "the panel shows through the button in frame " << worstFrame;
        ExpectTheSamePictures(2 * Driver::FramesPerSecond);
    }
}

TEST_F(RepaintedWindowTest, PaintsTheWinPanelPoppingInAsAWholeRepaintWould) {
    // The panel grows to its size in its first frames, which moves every corner of its slices and its buttons' in
    // each: none may be left where it was beside one painted where it is.
    struct Case {
        Vec2i size;
        const char* language;
    };
    for (const auto& [size, language] : {Case{{1280, 720}, "en"}, Case{{1024, 768}, "vi"}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << language);
        Open(size);
        TemporaryFolder save;
        Driver driver(FirstMiniGame(size, save, language));
        ASSERT_TRUE(EnterFirstMiniGame(driver));
        // From the panel's first picture on, and of those, the ones repainted by regions.
        int poppingIn = 0;
        int poppingInByRegions = 0;
        Watch([&](const Bitmap&) {
            if (!Target("win").Find()) return;
            ++poppingIn;
            poppingInByRegions += repainted_->LastRepaint().share < 1 ? 1 : 0;
        });
        driver.Tap(driver.Aim(Target("stone_pin")));
        ASSERT_TRUE(driver.RunUntil([] { return Target("win").Find().has_value(); }));
        driver.Wait(1);
        Graphics::SetPresenter({});
        EXPECT_GE(poppingInByRegions, Driver::FramesPerSecond / 2) << "of " << poppingIn;
        std::cout << poppingIn << " pictures show the panel, " << poppingInByRegions << " repainted by regions\n";
        ExpectTheSamePictures(Driver::FramesPerSecond);
    }
}

TEST_F(RepaintedWindowTest, PaintsTheTutorialsDimOverTheOrderBoardAsAWholeRepaintWould) {
    // Once an order is picked, a translucent cover lies over the board, all but the button to send it, while the
    // picked order sways under it and the hand moves over it.
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Open(size);
        TemporaryFolder save;
        const LaunchOptions options{.engine = {.screenSize = size, .saveFolder = save.path},
                                    .game = {.variant = BuildMarketing::Farm}};
        Driver driver(options);
        ASSERT_TRUE(driver.RunUntil([] { return Target("tutHandCenter").Find().has_value(); }));
        // The sub-step at which the hand points at the button.
        Follower(driver).FollowTo(static_cast<int>(TutorialStep::SendOrder), 2);
        Watch();
        driver.Wait(3);
        Graphics::SetPresenter({});
        ExpectTheSamePictures(2 * Driver::FramesPerSecond);
    }
}

}  // namespace
