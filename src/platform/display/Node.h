#pragma once

#include "platform/display/Events.h"
#include "platform/display/Geometry.h"

#include <optional>

namespace tessarune {

class Painter;
class Stage;

template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args);

/// A display object, and by itself a plain container. Make one with `add`, `place` or `makeNode`.
///
/// A parent owns its children. Keep a plain reference or pointer to a child that lives as long as its
/// parent, a `Ref` to one that may be disposed, and a `std::shared_ptr` to one that is taken off and put
/// back. Memory is freed only between frames, so a handler may dispose anything, itself included.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    Node();
    ~Node() override;

    /// Takes it off the display and ends its children, listeners and animations. Harmless a second time.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // Children, bottom first.

    /// Makes a `T` and puts it on top.
    template <std::derived_from<Node> T = Node, class... Args>
    T& add(Args&&... args)
    {
        return addChild(makeNode<T>(std::forward<Args>(args)...));
    }

    /// `add` at a position.
    template <std::derived_from<Node> T = Node, class... Args>
    T& place(Point position, Args&&... args)
    {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setPosition(position);
        return child;
    }

    /// Puts `child` on top, taking it from any parent that it has.
    template <std::derived_from<Node> T>
    T& addChild(const std::shared_ptr<T>& child)
    {
        addChild(*child);
        return *child;
    }
    void addChild(Node& child);
    /// The index is clamped.
    void addChildAt(Node& child, int index);
    void bringToFront();
    void sendToBack();
    /// Takes it off the display; if nothing else holds a `std::shared_ptr` to it, that disposes it.
    void removeFromParent();
    void disposeChildren();

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// -1 when it is not a child.
    int childIndex(const Node& child) const;
    /// Whether `node` is this one or lies anywhere below it.
    bool contains(const Node& node) const;
    Node* parent() const { return parent_; }
    Stage* stage() const { return stage_; }

    // Placement: the pivot lies at the position in the parent; scaling and rotation turn about it.

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    /// A negative factor mirrors.
    void setScale(double scaleX, double scaleY);
    void setScale(double scale) { setScale(scale, scale); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }

    /// Clockwise, in radians.
    double rotation() const { return rotation_; }
    void setRotation(double radians);

    Point pivot() const { return pivot_; }
    void setPivot(double x, double y);
    /// Puts the pivot at the middle of the bounds.
    void centerPivot();
    /// The same, rounded down to whole points, so that a picture of odd size keeps its texels on whole
    /// points when it turns or mirrors about it.
    void centerPivotOnWholePoints();

    /// Moves it so that the middle of its bounds lies there, in the parent's space.
    void centerAt(Point center);
    void centerX(double x);
    void centerY(double y);

    // Extent, in the parent's space, so with scale and rotation; hidden children count too.

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Size size() const { return bounds().size(); }
    /// These scale the object, unless it has a size of its own to change (quads, nine-slices, texts).
    virtual void setSize(double width, double height);
    void setWidth(double width);
    void setHeight(double height);

    Rect bounds() const;
    /// Its own content and its children within the clip, in its own space.
    virtual Rect localBounds() const;
    Rect stageBounds() const;
    Rect boundsIn(const Node& space) const;

    Transform transform() const;
    Transform transformToStage() const;
    Point localToStage(Point point) const { return transformToStage().apply(point); }
    Point stageToLocal(Point point) const { return transformToStage().inverted().apply(point); }

    // Looks.

    double alpha() const { return alpha_; }
    /// Clamped to 0..1. Transparent objects still take touches; hidden ones do not.
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// On a stage, with itself and every parent visible.
    bool isShown() const;

    /// Whether all that is drawn up to and with it, its children included, is a layer that stays while what
    /// is drawn above it changes, as a battle's field does under its fighters: the renderer keeps that drawn
    /// alone, and draws again from it only what changes above, and moves it by a copy where it moves by
    /// whole pixels of the output with the node. Worth it where the layer stays for many frames; the last
    /// such node drawn in a picture holds.
    bool isLayer() const { return isLayer_; }
    void setLayer(bool isLayer) { isLayer_ = isLayer; }
    /// Drawing and touches are limited to this rectangle of its own space.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip);

    // Touches and events.

    bool touchable() const { return touchable_; }
    /// False lets touches pass through it and its children.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// The topmost touchable object at a point of this one's space, or null.
    virtual Node* hitTest(Point point);

    /// `handler` runs when a touch on it ends near where it began, without having scrolled anything.
    Handle onTap(const Owner& owner, std::function<void()> handler);
    /// `handler` runs every frame while it is on a stage, with the seconds since the last frame.
    Handle onFrame(std::function<void(double seconds)> handler);
    /// The mouse wheel turned over it or a child (positive is away from the player); true stops it here.
    virtual bool onWheel(double notches);

    /// Emits the event here and then on each parent.
    template <class... Args>
    void bubble(const Event<Args...>& event, const std::type_identity_t<Args>&... args)
    {
        for (Node* node : lineage())
            node->emit(event, args...);
    }

    // What the test driver sees.

    virtual std::string shownText() const { return {}; }
    virtual std::string shownPicture() const { return {}; }
    /// The part of its own space that it draws wholly opaque by itself, as far as its picture tells.
    virtual Rect shownOpaque() const { return {}; }
    static int liveCount();

    /// Asks for a redraw; the setters do this themselves.
    void invalidate();

protected:
    /// Runs right after construction and, unlike the constructor, reaches the overrides of derived classes.
    virtual void onCreated() {}
    /// Runs once, first thing in `dispose`, while the children are still whole. Call the base's too.
    virtual void onDispose() {}

    /// The area of what it draws by itself, which also takes touches; none for a plain container.
    virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
    /// Draws its own content, below its children, in its own space.
    virtual void paint(Painter&) {}

    /// This node and its parents, innermost first.
    std::vector<Node*> lineage();

private:
    template <std::derived_from<Node> T, class... Args>
    friend std::shared_ptr<T> makeNode(Args&&... args);
    friend class Stage;

    static void release(Node* node);
    void endTree();
    void detach();
    void setStage(Stage* stage);
    void announce(const Event<>& event);
    void paintTree(Painter& painter);

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Point position_;
    Point scale_{1, 1};
    Point pivot_;
    double rotation_ = 0;
    double alpha_ = 1;
    std::optional<Rect> clip_;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    bool isLayer_ = false;
};

/// Makes a display object that has no parent yet. Dropping the last pointer to it disposes it.
template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args)
{
    T* const made = new T(std::forward<Args>(args)...);
    std::shared_ptr<Node> node(static_cast<Node*>(made), &Node::release);
    node->onCreated();
    return std::shared_ptr<T>(std::move(node), made);
}

} // namespace tessarune
