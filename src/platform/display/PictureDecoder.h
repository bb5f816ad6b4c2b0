#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessarune {

class PictureDecoding;
class TexturePage;

/// Decodes pictures on worker threads as soon as they are made from their files, while a renderer exists to
/// upload them, so that the frame that first draws one finds it decoded rather than waiting for it. The
/// renderer decodes itself what no worker has started when it is drawn, so no picture waits in the queue.
class PictureDecoder {
public:
    /// Becomes the decoder that pictures made from now on go to, until it ends or another begins.
    explicit PictureDecoder(int workers = DEFAULT_WORKERS);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Waits for the pictures that its workers have started; the others are left to be claimed.
    ~PictureDecoder();

    /// Queues the page's file behind those made before, when there is a decoder, unless a hint already has.
    static void decodeAhead(const std::shared_ptr<TexturePage>& page);
    /// A hint that pages of these files will soon be made: they are decoded now, and the pages adopt what
    /// was. It replaces the hint before; what no page adopts within `HINT_MILLIS` is dropped.
    static void decodeFilesAhead(const std::vector<std::filesystem::path>& files);
    /// How many hinted files wait for a worker or are being decoded.
    static std::size_t hintsPending();

    /// A page of this decoder's that is decoded, whole, and not uploaded yet; null when there is none.
    std::shared_ptr<TexturePage> nextDecoded();

    /// The loop and the software renderer's own threads keep the other cores: a screen's pictures are made
    /// a while before they are drawn, and two workers decode those of a battle during its loading curtain.
    static constexpr int DEFAULT_WORKERS = 2;
    /// A battle's pictures are hinted when its curtain starts to darken, 0.7 s before they are made.
    static constexpr std::int64_t HINT_MILLIS = 5000;

private:
    struct Hint {
        std::shared_ptr<PictureDecoding> decoding;
        std::int64_t endMillis = 0;
    };

    void queue(const std::shared_ptr<TexturePage>& page);
    void queue(const std::shared_ptr<PictureDecoding>& decoding);
    void hint(const std::vector<std::filesystem::path>& files);
    void dropStaleHints();
    void work();

    std::mutex mutex_;
    std::condition_variable wanted_;
    /// A picture that goes before a worker reaches it is not decoded.
    std::deque<std::weak_ptr<PictureDecoding>> waiting_;
    bool isEnding_ = false;
    std::vector<std::thread> workers_;
    /// The pages queued and not yet uploaded, in the order made; only the loop's thread sees them.
    std::vector<std::weak_ptr<TexturePage>> pages_;
    /// The files hinted and not yet adopted by a page; only the loop's thread sees them.
    std::map<std::filesystem::path, Hint> hints_;
};

} // namespace tessarune
