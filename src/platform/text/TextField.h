#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextLayout.h"

namespace tessarune {

/// Text in a box, on either stage. It wraps at the box's width and is never cut off: what does not fit is
/// set smaller, and what does not fit even then spills out. Like a quad, the whole box takes touches.
class TextField : public Node {
public:
    /// It starts as plain text, aligned to the top.
    TextField(double width, double height, std::string text = {}, const TextFormat& format = {});

    /// As it was given, with any markup.
    const std::string& text() const { return text_; }
    /// Read as markup while `isHtml`.
    void setText(std::string text);
    /// These two set `isHtml` along with the text.
    void setHtmlText(std::string markup);
    void setPlainText(std::string text);
    bool isHtml() const { return html_; }
    void setHtml(bool html);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setFontSize(int size);
    void setColor(Rgb color);
    void setAlign(HAlign horizontal);
    void setAlign(HAlign horizontal, VAlign vertical);
    void setVAlign(VAlign vertical);
    void setLeading(int leading);
    /// The first of its filters.
    const TextFilter& filter() const { return filters_.front(); }
    void setFilter(const TextFilter& filter);
    /// Filters drawn under the lettering, each over those after it: a shadow over a glow, say.
    const std::vector<TextFilter>& filters() const { return filters_; }
    void setFilters(std::vector<TextFilter> filters);

    /// Resizes the box; the lettering keeps its size.
    void setSize(double width, double height) override;
    void setWordWrap(bool wrap);
    /// On by default. Off, the text keeps its size however far it spills.
    void setShrinkToFit(bool shrink);
    /// The box is always as high as its text.
    void setAutoHeight(bool automatic);

    /// Sizes in markup are device pixels, so a field on the design stage converts them to points. Set this
    /// for markup written in points, and for a native field that is measured before it is on its stage.
    void setMarkupInOwnUnits(bool own);

    /// The room that the text asks for at its full size, wrapped at the box's width.
    Size textSize() const;
    double textWidth() const { return textSize().width; }
    double textHeight() const { return textSize().height; }
    /// Where the lettering is drawn, in the field's space.
    Rect textBounds() const { return layout().bounds(); }
    /// Whether the lettering spills out of the box.
    bool overflows() const;

    const TextLayout& layout() const;
    /// The characters that are shown, which `layout` and `setHighlight` count.
    const std::u32string& characters() const;
    /// Marks the characters from `begin` up to `end` as selected.
    void setHighlight(std::size_t begin, std::size_t end);

    std::string shownText() const override;

protected:
    std::optional<Rect> contentBounds() const override;
    void paint(Painter& painter) override;

private:
    struct Typeset {
        StyledText text;
        TextLayout layout;
        Size naturalSize;
        double markupScale = 1;
        bool overflows = false;
    };

    template <class T>
    void change(T& setting, T value);
    double markupScale() const;
    const Typeset& typeset() const;
    void shrink(Typeset& set) const;
    bool fits(const TextLayout& layout) const;
    /// Whether its size on the screen is being tweened.
    bool isZooming() const;

    std::string text_;
    TextFormat format_;
    /// Never empty: no filter is a filter that draws nothing.
    std::vector<TextFilter> filters_{TextFilter()};
    Size size_;
    VAlign verticalAlign_ = VAlign::Top;
    bool html_ = false;
    bool wordWrap_ = true;
    bool shrinkToFit_ = true;
    bool autoHeight_ = false;
    bool markupInOwnUnits_ = false;
    std::size_t highlightBegin_ = 0;
    std::size_t highlightEnd_ = 0;
    /// Made when first needed, so that a run of setters costs one layout.
    mutable std::optional<Typeset> typeset_;
};

} // namespace tessarune
