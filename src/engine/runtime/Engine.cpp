/*
 * Builds the parts and drives them through a fixed frame: time and audio advance, input is routed,
 * physics and the world's updates run, then due tasks and tweens, and the picture is presented
 * before doomed objects go. Only the time and the audio are handed the elapsed seconds. `RunFrame`
 * ends in a commit of the prefs; `SetPaused` and `Quit` save and commit on their own, since no
 * frame need follow them.
 */
#include "engine/runtime/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/DeferredPoses.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/WorldPointer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

/// In order of construction. The world comes last, since components use the other parts until they are destroyed.
struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : prefs(options.saveFolder, options.showsLessPlay),
          device(options.device, options.clock, options.saveFolder),
          analytics(options.saveFolder),
          screen(options.screenSize),
          audio(options.opensSoundDevice) {}

    Time time;
    Prefs prefs;
    Device device;
    Analytics analytics;
    Screen screen;
    Audio audio;
    Input input;
    Scheduler scheduler;
    Tweens tweens;
    DeferredPoses deferredPoses;
    VisibilityWatchers visibilityWatchers;
    Physics physics;
    WorldPointer worldPointer;
    Graphics graphics;
    GlyphCache glyphs;
    Ui ui;
    World world;
};

Engine::Engine(const EngineOptions& options) : parts_(std::make_unique<Parts>(options)) { Random::Seed(options.seed); }

// Empties the world while `parts_` still holds every part. Nothing is committed here.
Engine::~Engine() { parts_->world.Clear(); }

void Engine::RunFrame(double realSeconds) {
    Parts& parts = *parts_;
    parts.time.Advance(realSeconds);
    parts.audio.Advance(realSeconds);

    parts.input.BeginFrame();
    parts.ui.RoutePointer();
    parts.worldPointer.Dispatch();
    parts.physics.Advance();

    parts.world.RunFirstFrames();
    parts.world.RunUpdates();

    parts.scheduler.RunDue();
    parts.tweens.Advance();

    // What came to life since then gets its first-frame call before it is drawn.
    parts.world.RunFirstFrames();
    // Comes after tasks and tweens, so these calls see what both have moved in this frame.
    parts.world.RunAfterFrames();
    // The camera and the objects stand where the frame leaves them.
    Animator::PoseThoseInView();
    VisibilityWatcher::LookAll();

    Ui::Refresh();
    parts.graphics.Present();

    parts.scheduler.RunEndOfFrame();
    parts.world.DestroyDoomed();
    parts.audio.Output();
    // Stands last so that what end-of-frame tasks and destruction write is committed with this
    // frame, not the next.
    parts.prefs.Commit();
}

void Engine::ShowPicture() {
    Ui::Refresh();
    Graphics::Get().Present();
}

void Engine::SetPaused(bool isPaused) {
    parts_->audio.SetPaused(isPaused);
    parts_->world.NotifyPaused(isPaused);
    // A paused application may be ended without another frame.
    Prefs::Save();
    parts_->prefs.Commit();
}

void Engine::SetMinimised(bool isMinimised) { parts_->audio.SetMinimised(isMinimised); }

void Engine::Quit() {
    // The quit call and the destruction of the objects can both still write prefs, so saving and
    // committing must follow them.
    parts_->world.NotifyQuit();
    parts_->world.Clear();
    Prefs::Save();
    parts_->prefs.Commit();
}
