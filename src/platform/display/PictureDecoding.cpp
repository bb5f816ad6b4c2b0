#include "platform/display/PictureDecoding.h"

#include <SDL.h>

#include <atomic>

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
    if (decoded.bitmap)
        decoded.opacity = Opacity(*decoded.bitmap);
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
    DecodedPicture decoded = DecodedPicture::decode(file_);
    decodedBytes += bytesOf(decoded);
    const std::lock_guard lock(mutex_);
    decoded_ = std::move(decoded);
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
