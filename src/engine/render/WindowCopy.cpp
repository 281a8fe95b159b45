/*
 * Blits a texture to the window through OpenGL, beside SDL's own drawing. The constructor keeps
 * the table of calls only if every condition is met, and without it the other methods do nothing.
 * `Adopt` must come before `Copy`: it gives the texture new storage, attaches it to the one frame
 * buffer kept here and remembers it if that works. Both methods put back the frame buffer bindings
 * that they change.
 */
#include "engine/render/WindowCopy.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

/// The few calls of OpenGL 3.0 (or its frame buffer extension) that a blit needs, looked up from the renderer's own.
struct WindowCopy::Calls {
    void(APIENTRYP getIntegers)(GLenum, GLint*) = nullptr;
    GLboolean(APIENTRYP isEnabled)(GLenum) = nullptr;
    void(APIENTRYP enable)(GLenum) = nullptr;
    void(APIENTRYP disable)(GLenum) = nullptr;
    PFNGLGENFRAMEBUFFERSPROC makeFrameBuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFrameBuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFrameBuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC attachTexture = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFrameBuffer = nullptr;
    void(APIENTRYP defineTexture)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;

    template <typename Call>
    static bool Find(Call& call, const char* name) {
        call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
        return call != nullptr;
    }

    bool FindAll() {
        // Stops at the first name that is not found and leaves the rest null, so the table is of
        // use only when this answers true.
        return Find(getIntegers, "glGetIntegerv") && Find(isEnabled, "glIsEnabled") && Find(enable, "glEnable") &&
               Find(disable, "glDisable") && Find(defineTexture, "glTexImage2D") &&
               Find(makeFrameBuffers, "glGenFramebuffers") && Find(deleteFrameBuffers, "glDeleteFramebuffers") &&
               Find(bindFrameBuffer, "glBindFramebuffer") && Find(attachTexture, "glFramebufferTexture2D") &&
               Find(checkFrameBuffer, "glCheckFramebufferStatus") && Find(blit, "glBlitFramebuffer");
    }
};

WindowCopy::WindowCopy(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    // A driver may hand out an address even for a call that it does not support, so the extension
    // is asked for first.
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
    auto calls = std::make_unique<Calls>();
    if (calls->FindAll()) calls_ = std::move(calls);
}

WindowCopy::~WindowCopy() {
    // A frame buffer is only ever made through `calls_`, so a name other than 0 means that the
    // table is there. Deleting it needs the renderer's OpenGL context, so the renderer must still
    // exist.
    if (frameBuffer_) calls_->deleteFrameBuffers(1, &frameBuffer_);
}

void WindowCopy::Adopt(SDL_Texture* texture) {
    // Forgotten first, so that an early return below does not leave the former texture adopted.
    adopted_ = nullptr;
    if (!calls_ || !texture) return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    GLint name = 0;
    GLint reading = 0;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    // SDL binds the texture without telling its OpenGL name, which is therefore read back from the
    // binding.
    calls_->getIntegers(GL_TEXTURE_BINDING_2D, &name);
    // Of no size of its own, the driver takes the layout of the pixels given, which are none as yet.
    calls_->defineTexture(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    SDL_GL_UnbindTexture(texture);
    calls_->getIntegers(GL_READ_FRAMEBUFFER_BINDING, &reading);
    if (!frameBuffer_) calls_->makeFrameBuffers(1, &frameBuffer_);
    calls_->bindFrameBuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    calls_->attachTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
    // The status is that of the frame buffer bound at the moment, so it is asked before the former
    // one is bound again.
    const bool isComplete = calls_->checkFrameBuffer(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    calls_->bindFrameBuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    if (isComplete) adopted_ = texture;
}

bool WindowCopy::Copy(SDL_Texture* texture) {
    if (!calls_ || texture != adopted_) return false;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // What SDL has queued goes first, and the state it keeps is put back as it was.
    SDL_RenderFlush(renderer_);
    GLint drawing = 0;
    GLint reading = 0;
    calls_->getIntegers(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    calls_->getIntegers(GL_READ_FRAMEBUFFER_BINDING, &reading);
    // The scissor test clips a blit as well, and would leave part of the window as it was.
    const GLboolean isScissored = calls_->isEnabled(GL_SCISSOR_TEST);
    if (isScissored) calls_->disable(GL_SCISSOR_TEST);
    calls_->bindFrameBuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    calls_->bindFrameBuffer(GL_DRAW_FRAMEBUFFER, 0);
    // SDL keeps a target's top row first, and the window's last: the copy turns it over.
    calls_->blit(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Reading and drawing have bindings of their own, which may differ, so each is put back by
    // itself.
    calls_->bindFrameBuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    calls_->bindFrameBuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    if (isScissored) calls_->enable(GL_SCISSOR_TEST);
    return true;
}
