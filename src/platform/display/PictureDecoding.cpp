#include "platform/display/PictureDecoding.h"

#include <SDL.h>

#include <atomic>
#include <exception>

namespace tessarune {

namespace {

std::atomic<std::size_t> decodedBytes = 0;

std::size_t bytesOf(const DecodedPicture& decoded)
{
    return decoded.bitmap ? decoded.bitmap->pixels.size() : 0;
}

} // namespace

DecodedPicture DecodedPicture::decode(const std::filesystem::path& file)
{
    DecodedPicture decoded{Bitmap::load(file)};
    // SDL keeps an error text for each thread, and frees it only for threads of its own.
    SDL_TLSCleanup();
    return decoded;
}

PictureDecoding::~PictureDecoding()
{
    if (state_ == State::DONE)
        decodedBytes -= bytesOf(decoded_);
}

void PictureDecoding::run()
{
    {
        const std::lock_guard lock(mutex_);
        if (state_ != State::WAITING)
            return;
        state_ = State::RUNNING;
    }
    // What decoding throws, as when there is no memory for a large picture, is thrown by the frame that takes
    // the picture, as for one that the frame decodes itself: on the worker it would end the program.
    DecodedPicture decoded;
    std::exception_ptr failure;
    try {
        decoded = DecodedPicture::decode(file_);
    } catch (...) {
        failure = std::current_exception();
    }
    decodedBytes += bytesOf(decoded);
    const std::lock_guard lock(mutex_);
    decoded_ = std::move(decoded);
    failure_ = failure;
    state_ = State::DONE;
    done_.notify_all();
}

bool PictureDecoding::claim()
{
    const std::lock_guard lock(mutex_);
    if (state_ != State::WAITING)
        return false;
    state_ = State::TAKEN;
    return true;
}

DecodedPicture PictureDecoding::take()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return state_ == State::DONE; });
    state_ = State::TAKEN;
    if (failure_)
        std::rethrow_exception(failure_);
    decodedBytes -= bytesOf(decoded_);
    return std::move(decoded_);
}

bool PictureDecoding::isDecoded()
{
    const std::lock_guard lock(mutex_);
    return state_ == State::DONE && decoded_.bitmap;
}

bool PictureDecoding::isPending()
{
    const std::lock_guard lock(mutex_);
    return state_ == State::WAITING || state_ == State::RUNNING;
}

std::size_t PictureDecoding::heldBytes()
{
    return decodedBytes;
}

} // namespace tessarune
