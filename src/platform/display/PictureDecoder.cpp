#include "platform/display/PictureDecoder.h"

#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"

#include <algorithm>

namespace tessarune {

namespace {

/// The decoders that exist, the latest last; all on the loop's thread.
std::vector<PictureDecoder*> decoders;

} // namespace

PictureDecoder::PictureDecoder(int workers)
{
    for (int worker = 0; worker < workers; ++worker)
        workers_.emplace_back([this] { work(); });
    decoders.push_back(this);
}

PictureDecoder::~PictureDecoder()
{
    std::erase(decoders, this);
    {
        const std::lock_guard lock(mutex_);
        isEnding_ = true;
    }
    wanted_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void PictureDecoder::decodeAhead(const std::shared_ptr<TexturePage>& page)
{
    if (!decoders.empty())
        decoders.back()->queue(page);
}

void PictureDecoder::queue(const std::shared_ptr<TexturePage>& page)
{
    page->decoding_ = std::make_shared<PictureDecoding>(page->file_);
    // Where no loop asks for what is decoded, as in the benchmark, the pages freed meanwhile go here.
    std::erase_if(pages_, [](const std::weak_ptr<TexturePage>& gone) { return gone.expired(); });
    pages_.push_back(page);
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(page->decoding_);
    }
    wanted_.notify_one();
}

// A page that its first frame has uploaded meanwhile, or that was freed, is forgotten; one whose file could
// not be decoded waits for that frame, which notes the miss.
std::shared_ptr<TexturePage> PictureDecoder::nextDecoded()
{
    std::erase_if(pages_, [](const std::weak_ptr<TexturePage>& page) {
        const auto alive = page.lock();
        return !alive || !alive->decoding_;
    });
    for (const std::weak_ptr<TexturePage>& page : pages_) {
        if (auto alive = page.lock(); alive->decoding_->isDecoded())
            return alive;
    }
    return nullptr;
}

void PictureDecoder::work()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        wanted_.wait(lock, [this] { return isEnding_ || !waiting_.empty(); });
        if (isEnding_)
            return;
        const std::shared_ptr<PictureDecoding> decoding = waiting_.front().lock();
        waiting_.pop_front();
        lock.unlock();
        if (decoding)
            decoding->run();
    }
}

} // namespace tessarune
