#include "platform/display/PictureDecoder.h"

#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Runtime.h"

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

void PictureDecoder::decodeFilesAhead(const std::vector<std::filesystem::path>& files)
{
    if (!decoders.empty())
        decoders.back()->hint(files);
}

std::size_t PictureDecoder::hintsPending()
{
    if (decoders.empty())
        return 0;
    return static_cast<std::size_t>(std::ranges::count_if(
        decoders.back()->hints_, [](const auto& hinted) { return hinted.second.decoding->isPending(); }));
}

void PictureDecoder::queue(const std::shared_ptr<TexturePage>& page)
{
    dropStaleHints();
    if (const auto hinted = hints_.find(page->file_); hinted != hints_.end()) {
        page->decoding_ = std::move(hinted->second.decoding);
        hints_.erase(hinted);
    } else {
        page->decoding_ = std::make_shared<PictureDecoding>(page->file_);
        queue(page->decoding_);
    }
    // Where no loop asks for what is decoded, as in the benchmark, the pages freed meanwhile go here.
    std::erase_if(pages_, [](const std::weak_ptr<TexturePage>& gone) { return gone.expired(); });
    pages_.push_back(page);
}

void PictureDecoder::queue(const std::shared_ptr<PictureDecoding>& decoding)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(decoding);
    }
    wanted_.notify_one();
}

// A file hinted again keeps what was decoded of it. A hint that is dropped before a worker reaches it is not
// decoded, and one dropped while it is frees its pixels when the worker is done.
void PictureDecoder::hint(const std::vector<std::filesystem::path>& files)
{
    std::map<std::filesystem::path, Hint> hints;
    const std::int64_t endMillis = runtime().millis() + HINT_MILLIS;
    for (const std::filesystem::path& file : files) {
        const auto before = hints_.find(file);
        auto decoding =
            before != hints_.end() ? before->second.decoding : std::make_shared<PictureDecoding>(file);
        if (before == hints_.end())
            queue(decoding);
        hints.insert_or_assign(file, Hint{std::move(decoding), endMillis});
    }
    hints_ = std::move(hints);
}

void PictureDecoder::dropStaleHints()
{
    const std::int64_t now = runtime().millis();
    std::erase_if(hints_, [now](const auto& hinted) { return hinted.second.endMillis <= now; });
}

// A page that its first frame has uploaded meanwhile, or that was freed, is forgotten; one whose file could
// not be decoded waits for that frame, which notes the miss.
std::shared_ptr<TexturePage> PictureDecoder::nextDecoded()
{
    dropStaleHints();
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
