/*
 * Holds one pending run of equal frames in memory, as a count and a frame length, while everything
 * before it is already in the file. BeforeFrame flushes that run when an event or a new frame
 * length breaks it, then renders the current run as ready text for the crash path. Ordinary writes
 * go through Append, which gives up the file at the first failure; with the descriptor negative,
 * later frames are neither counted nor written.
 */
#include "engine/platform/inputscript/InputRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/math/FloatText.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// write may take only part of the data, or be interrupted by a signal before it takes any, so this
// loops until every byte is out. It touches nothing but write and errno, which lets WriteCrashTail
// use it inside a signal handler.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// "X Y" in pixels from the top-left, as screenshots and hand-written scripts count them.
std::string Point(Vector2 engineAt) {
    // The engine counts y from the bottom: on a screen 1920 high, y 1900 is written as 20.
    return FormatFloat(engineAt.x) + " " + FormatFloat(static_cast<float>(Screen::height()) - engineAt.y);
}

}  // namespace

std::string InputRecorder::HeaderText(const InputScriptHeader& header) {
    std::string text = "# a recorded run: gobbler --replay FILE plays it again, frame by frame\n";
    // A field that is unset gets no line, and the parser then leaves that field at its default.
    if (!header.build.empty()) text += "build " + header.build + "\n";
    if (header.seed) text += "seed " + std::to_string(*header.seed) + "\n";
    if (!header.cohort.empty()) text += "cohort " + header.cohort + "\n";
    if (!header.scene.empty()) text += "scene " + header.scene + "\n";
    if (header.level) text += "level " + std::to_string(*header.level) + "\n";
    if (header.adsOff) text += "ads off\n";
    if (header.dev) text += "dev\n";
    for (const auto& [name, content] : header.files) text += "file " + name + " " + QuoteText(content) + "\n";
    return text;
}

InputRecorder::InputRecorder(const std::string& path, const InputScriptHeader& header) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = path + ": cannot write the recording: " + std::strerror(errno);
        return;
    }
    Append(HeaderText(header));
}

InputRecorder::~InputRecorder() {
    if (fd_ >= 0) ::close(fd_);
}

void InputRecorder::Append(const std::string& text) {
    if (fd_ >= 0 && !WriteAll(fd_, text.data(), text.size())) {
        // The message is built before the file is closed, because close may change errno.
        error_ = path_ + ": the recording could not be written on: " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

void InputRecorder::FlushRun() {
    if (runCount_ > 0) Append("frames " + std::to_string(runCount_) + " " + FormatFloat(runSeconds_) + "\n");
    runCount_ = 0;
    // The run has been handed to the file, so the tail is emptied; otherwise a crash before the
    // next frame would write the same frames twice.
    tailLength_ = 0;
}

void InputRecorder::UpdateTail() {
    // Formatting is not allowed in a signal handler, so the line is prepared here after each
    // frame. If it does not fit, the length becomes 0 and no cut-off line can reach the file.
    const int n = std::snprintf(tail_, sizeof tail_, "frames %d %s\n", runCount_, FormatFloat(runSeconds_).c_str());
    tailLength_ = n > 0 && n < static_cast<int>(sizeof tail_) ? n : 0;
}

void InputRecorder::BeforeFrame(float frameSeconds) {
    if (fd_ < 0) return;
    std::string events;
    // The remembered size starts at 0x0, so the first frame normally writes a size line. It goes
    // ahead of the finger lines, whose y was flipped with this height.
    if (Screen::width() != width_ || Screen::height() != height_) {
        width_ = Screen::width();
        height_ = Screen::height();
        events += "size " + std::to_string(width_) + "x" + std::to_string(height_) + "\n";
    }
    for (const Input::PointerEvent& event : Input::queuedPointerEvents()) {
        events += std::string("finger ") + (event.pressed ? "down " : "up ") + Point(event.position) + "\n";
    }
    for (bool pressed : Input::queuedBackKeyEvents()) events += pressed ? "key back down\n" : "key back up\n";
    if (const std::optional<int32_t> touches = Input::queuedTouchCount()) {
        events += "touches " + std::to_string(*touches) + "\n";
    }
    if (!Input::queuedText().empty()) events += "text " + QuoteText(Input::queuedText()) + "\n";

    // Events stand before the frame they were fed to. After three quiet frames, a fourth with a
    // finger press writes the run of 3, then the finger line, and starts a new run that counts the
    // fourth frame as its first.
    if (!events.empty() || (runCount_ > 0 && frameSeconds != runSeconds_)) {
        FlushRun();
        Append(events);
    }
    runSeconds_ = frameSeconds;
    ++runCount_;
    ++frames_;
    UpdateTail();
}

void InputRecorder::Finish(const std::string& outcome) {
    FlushRun();
    // The outcome is known only now, so this header line lands at the end; the parser accepts
    // header lines anywhere in the script.
    if (!outcome.empty()) Append("outcome " + outcome + "\n");
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void InputRecorder::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(path_.c_str());
}

void InputRecorder::WriteCrashTail() const {
    if (fd_ >= 0 && tailLength_ > 0) WriteAll(fd_, tail_, static_cast<size_t>(tailLength_));
}

}  // namespace engine
