#include "platform/display/Uploader.h"
#include "platform/display/TexturePage.h"
#include "tests/support/RuntimeTest.h"

#include <SDL.h>

#include <fmt/format.h>

#include <fstream>

namespace tessarune {
namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;

/// An uploader of its own window's renderer, which tells each change of a page as a line.
class UploaderTest : public RuntimeTest {
protected:
    UploaderTest()
    {
        // The game's window starts the video.
        capture();
        window_.reset(SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
                      SDL_DestroyWindow);
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
        uploader_ = std::make_unique<Uploader>(
            renderer_, [this](const TexturePage&, const std::optional<Rect>& texels) {
                changes_.push_back(
                    texels ? fmt::format("{},{} {}x{}", texels->x, texels->y, texels->width, texels->height)
                           : "whole");
            });
    }

    /// Paints the page once and uploads what the picture needs.
    void draw(const std::shared_ptr<TexturePage>& page)
    {
        painter_.begin({64, 64});
        painter_.drawPixels(page, {0, 0, 8, 8}, {0, 0, 8, 8});
        uploader_->uploadPages(painter_.batches());
    }

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<Uploader> uploader_;
    Painter painter_;
    std::vector<std::string> changes_;
};

// A page goes up once, then only the texels rewritten since, and whole again after a lost context. Each
// change is told, since a kept frame shows what the page held before.
TEST_F(UploaderTest, UploadsAPageOnceAndThenWhatChanged)
{
    const auto page = std::make_shared<TexturePage>(Bitmap(16, 16, RED));
    draw(page);
    draw(page);
    EXPECT_EQ(changes_, std::vector<std::string>{"whole"});
    page->write(4, 2, Bitmap(3, 5, GREEN));
    draw(page);
    draw(page);
    EXPECT_EQ(changes_, (std::vector<std::string>{"whole", "4,2 3x5"}));
    uploader_->forgetUploads();
    draw(page);
    EXPECT_EQ(changes_, (std::vector<std::string>{"whole", "4,2 3x5", "whole"}));
}

// What a picture tells of where it is opaque is of the texels that it is first uploaded with: it holds no
// more once they are rewritten, and never for a file that cannot be decoded, which shows as a clear texel.
TEST_F(UploaderTest, WhatAPictureTellsOfItsOpaquePartHoldsForTheTexelsFirstUploaded)
{
    const auto page = std::make_shared<TexturePage>(Bitmap(16, 16, RED));
    page->write(0, 0, Bitmap(2, 2, GREEN));
    draw(page);
    EXPECT_TRUE(page->isAsTold()) << "written before its upload";
    page->write(4, 2, Bitmap(3, 5, GREEN));
    EXPECT_FALSE(page->isAsTold()) << "written after it";

    // A PNG file's header, and no pixels after it.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tessarune-headless.png";
    std::ofstream(file, std::ios::binary)
        .write("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\0\0\0\0\0\0\0\0IDAT", 41);
    const auto header = PictureHeader::read(file);
    ASSERT_TRUE(header);
    const auto broken = std::make_shared<TexturePage>(file, *header);
    draw(broken);
    std::filesystem::remove(file);
    EXPECT_FALSE(broken->isAsTold());
}

} // namespace
} // namespace tessarune
