#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace tessarune {

/// Shows a texture at its own size.
class Image : public Node {
public:
    explicit Image(Texture texture = {}) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    /// It takes the new texture's size and keeps its scale.
    void setTexture(Texture texture);
    /// Multiplies the picture's colours; white leaves them.
    void setTint(Rgb tint);
    Rgb tint() const { return tint_; }

    std::string shownPicture() const override { return texture_.name(); }
    Rect shownOpaque() const override;

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, texture_.size()); }
    void paint(Painter& painter) override;

private:
    Texture texture_;
    Rgb tint_ = WHITE;
};

} // namespace tessarune
