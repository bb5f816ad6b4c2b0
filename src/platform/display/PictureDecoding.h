#pragma once

#include "platform/display/Bitmap.h"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace tessarune {

/// A picture's file decoded for its upload; no bitmap when the file cannot be.
struct DecodedPicture {
    std::optional<Bitmap> bitmap;

    /// Safe on any thread but the loop's, whose state in SDL it frees.
    static DecodedPicture decode(const std::filesystem::path& file);
};

/// One picture decoded on a worker ahead of its first upload. Either a worker runs it, or the renderer claims
/// it first and decodes the file itself, as for a picture that nobody decoded ahead; never both.
class PictureDecoding {
public:
    explicit PictureDecoding(std::filesystem::path file) : file_(std::move(file)) {}
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;
    ~PictureDecoding();

    /// On a worker: decodes the file unless it was claimed.
    void run();
    /// True when no worker has started, which then never will.
    bool claim();
    /// After a claim that failed: waits for the worker, and hands over what it decoded, or throws what
    /// decoding threw.
    DecodedPicture take();
    /// Whether a worker has decoded the whole picture, which `take` then hands over at once.
    bool isDecoded();
    /// Whether it waits for a worker or a worker is decoding it.
    bool isPending();

    /// The memory of the pictures decoded and not yet taken.
    static std::size_t heldBytes();

private:
    enum class State { WAITING, RUNNING, DONE, TAKEN };

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::WAITING;
    DecodedPicture decoded_;
    std::exception_ptr failure_;
};

} // namespace tessarune
