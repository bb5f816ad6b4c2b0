/*
 * Keeps the tree of display objects: ownership, stage membership, placement, hit testing and
 * drawing. A parent holds shared pointers to its children, while parent_ and stage_ are plain
 * pointers that have to be reset whenever a node is moved or ended. Changes that affect the
 * picture set a flag on the stage through invalidate(), which works only while stage_ is still
 * set. Bounds and touches are worked out on demand by walking the tree, with each node's transform
 * leading from its own space to its parent's.
 */
#include "platform/display/Node.h"

#include "platform/animation/Tween.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessarune {

namespace {

int liveNodes = 0;

// A scale that gives `natural` the extent `wanted`, still mirrored if it was.
double scaleFor(double wanted, double natural, double present)
{
    // The sign comes from the present scale: 50 wanted of 100 at scale -1 gives -0.5. With no
    // natural extent, no factor could reach the wanted one, so the scale stays.
    return natural > 0 ? std::copysign(wanted / natural, present) : present;
}

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    // A child held elsewhere by a shared pointer outlives this node and must not keep a dangling
    // parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

int Node::liveCount()
{
    return liveNodes;
}

// The deleter of the shared pointers that makeNode creates. While the runtime exists, the node is
// disposed at once but its memory is handed over for later deletion, so code still running in one
// of its methods keeps a valid object.
void Node::release(Node* node)
{
    if (!Runtime::exists()) {
        delete node;
        return;
    }
    node->dispose();
    runtime().deleteLater(node);
}

void Node::dispose()
{
    if (disposed_)
        return;
    endTree();
    detach();
}

// The children stay attached, so that a disposed panel's references to them remain valid.
void Node::endTree()
{
    // The flag is set before onDispose() runs, so a dispose() called from within it returns at
    // once.
    if (std::exchange(disposed_, true))
        return;
    onDispose();
    // Has to come before stage_ is cleared, or the stage would not hear of the change.
    invalidate();
    stage_ = nullptr;
    end();
    // Walks a copy, as what runs while a child ends may change the list.
    for (const auto& child : std::vector(children_))
        child->endTree();
}

void Node::detach()
{
    Node* const parent = std::exchange(parent_, nullptr);
    if (!parent)
        return;
    parent->invalidate();
    const auto place = parent->children_.begin() + parent->childIndex(*this);
    // Holds the node until the end of the function. If this is its last owner, it is released only
    // after the erase, when the parent's list is whole again.
    const std::shared_ptr<Node> keptUntilErased = std::move(*place);
    parent->children_.erase(place);
}

void Node::addChild(Node& child)
{
    addChildAt(child, childCount());
}

void Node::addChildAt(Node& child, int index)
{
    if (child.disposed_)
        return;
    if (child.contains(*this))
        throw std::logic_error("a display object cannot be put inside itself");

    // Taken before the detach, which may drop the only other owner.
    auto shared = child.shared_from_this();
    child.detach();
    // The index is clamped after the detach, since a move within one parent shortens the list:
    // with 3 children, addChild() passes 3, only 2 remain, and the child goes in at 2, the top.
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(shared));
    child.parent_ = this;
    invalidate();

    // A disposed parent takes the child but ends it at once, so no live node hangs below a
    // disposed one through this call.
    if (disposed_) {
        child.endTree();
    } else if (child.stage_ != stage_) {
        // The whole subtree gets its stage before the first listener runs. A move within the same
        // stage announces nothing.
        child.setStage(stage_);
        child.announce(stage_ ? events::ADDED_TO_STAGE : events::REMOVED_FROM_STAGE);
    }
}

void Node::bringToFront()
{
    if (parent_)
        parent_->addChild(*this);
}

void Node::sendToBack()
{
    if (parent_)
        parent_->addChildAt(*this, 0);
}

void Node::removeFromParent()
{
    if (!parent_ || disposed_)
        return;
    // The parent may be the only owner, and the node is still needed for the announcement after
    // the detach.
    const auto keptUntilAnnounced = shared_from_this();
    detach();
    if (stage_) {
        setStage(nullptr);
        announce(events::REMOVED_FROM_STAGE);
    }
}

void Node::disposeChildren()
{
    // A copy, because each dispose() erases its child from children_.
    const auto doomed = children_;
    for (auto child = doomed.rbegin(); child != doomed.rend(); ++child)
        (*child)->dispose();
}

int Node::childIndex(const Node& child) const
{
    // From the top, where most changes happen.
    int index = childCount() - 1;
    while (index >= 0 && children_[index].get() != &child)
        --index;
    return index;
}

bool Node::contains(const Node& node) const
{
    const Node* step = &node;
    while (step && step != this)
        step = step->parent_;
    return step != nullptr;
}

std::vector<Node*> Node::lineage()
{
    std::vector<Node*> nodes;
    for (Node* node = this; node; node = node->parent_)
        nodes.push_back(node);
    return nodes;
}

void Node::setStage(Stage* stage)
{
    stage_ = stage;
    for (const auto& child : children_)
        child->setStage(stage);
}

void Node::announce(const Event<>& event)
{
    // Children that a listener adds hear of the stage as they are added.
    const auto present = children_;
    emit(event);
    for (const auto& child : present)
        child->announce(event);
}

void Node::invalidate()
{
    // A hidden node's changes do not show, so they ask for no redraw.
    if (stage_ && visible_)
        stage_->changed_ = true;
}

void Node::setPosition(Point position)
{
    if (std::exchange(position_, position) != position)
        invalidate();
}

void Node::setScale(double scaleX, double scaleY)
{
    const Point scale{scaleX, scaleY};
    if (std::exchange(scale_, scale) != scale)
        invalidate();
}

void Node::setRotation(double radians)
{
    if (std::exchange(rotation_, radians) != radians)
        invalidate();
}

void Node::setPivot(double x, double y)
{
    pivot_ = {x, y};
    invalidate();
}

void Node::centerPivot()
{
    const Point middle = localBounds().center();
    setPivot(middle.x, middle.y);
}

void Node::centerPivotOnWholePoints()
{
    const Point middle = localBounds().center();
    setPivot(std::floor(middle.x), std::floor(middle.y));
}

void Node::centerAt(Point center)
{
    // Shifts by the distance between the middles, so pivot, scale and rotation need no handling of
    // their own: a node at 10 whose middle is at 30 moves to 30 to be centred at 50.
    setPosition(position_ + center - bounds().center());
}

void Node::centerX(double x)
{
    setX(position_.x + x - bounds().center().x);
}

void Node::centerY(double y)
{
    setY(position_.y + y - bounds().center().y);
}

void Node::setSize(double width, double height)
{
    const Rect natural = localBounds();
    setScale(scaleFor(width, natural.width, scale_.x), scaleFor(height, natural.height, scale_.y));
}

void Node::setWidth(double width)
{
    // The height is measured before rotation; height() would give that of the upright box around a
    // turned node.
    setSize(width, contentBounds().value_or(localBounds()).height * std::abs(scale_.y));
}

void Node::setHeight(double height)
{
    setSize(contentBounds().value_or(localBounds()).width * std::abs(scale_.x), height);
}

Rect Node::bounds() const
{
    return transform().apply(localBounds());
}

Rect Node::localBounds() const
{
    std::optional<Rect> whole = contentBounds();
    for (const auto& child : children_) {
        const Rect part = child->bounds();
        // An empty container does not stretch the bounds to where it stands, but a child with
        // extent along just one axis counts.
        if (part.width > 0 || part.height > 0)
            whole = whole ? whole->united(part) : part;
    }
    return clip_ ? whole.value_or(Rect{}).intersection(*clip_) : whole.value_or(Rect{});
}

Rect Node::stageBounds() const
{
    return transformToStage().apply(localBounds());
}

Rect Node::boundsIn(const Node& space) const
{
    // Maps from this node to the stage, then from the stage into the other space.
    return (space.transformToStage().inverted() * transformToStage()).apply(localBounds());
}

Transform Node::transform() const
{
    const double cosine = rotation_ == 0 ? 1 : std::cos(rotation_);
    const double sine = rotation_ == 0 ? 0 : std::sin(rotation_);
    Transform map{cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    // The map has no shift yet, so this finds what brings the pivot to the position: with position
    // 100, pivot 10 and scale 2, the pivot maps to 20 and the shift is 80.
    const Point shift = position_ - map.apply(pivot_);
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Transform Node::transformToStage() const
{
    return parent_ ? parent_->transformToStage() * transform() : transform();
}

void Node::setAlpha(double alpha)
{
    // Written so that a NaN fails the comparison and becomes 0.
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(alpha_, alpha) != alpha)
        invalidate();
}

void Node::setVisible(bool visible)
{
    // Sets the flag directly, since invalidate() would skip a node that has just been hidden.
    if (std::exchange(visible_, visible) != visible && stage_)
        stage_->changed_ = true;
}

bool Node::isShown() const
{
    return stage_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setClip(std::optional<Rect> clip)
{
    if (std::exchange(clip_, clip) != clip)
        invalidate();
}

Node* Node::hitTest(Point point)
{
    if (!visible_ || !touchable_ || (clip_ && !clip_->contains(point)))
        return nullptr;
    // From the top down, so the child drawn last is asked first; the point is taken into each
    // child's space.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Transform map = (*child)->transform();
        // A child scaled to 0 has no area to hit, and inverted() would give the identity instead.
        if (!map.invertible())
            continue;
        if (Node* hit = (*child)->hitTest(map.inverted().apply(point)))
            return hit;
    }
    const auto content = contentBounds();
    // Its own content lies below the children, so it is tried last.
    return content && content->contains(point) ? this : nullptr;
}

Handle Node::onTap(const Owner& owner, std::function<void()> handler)
{
    return on(events::TOUCH, owner, [handler = std::move(handler)](const Touch& touch) {
        if (touch.isTap() && !touch.scrolling)
            handler();
    });
}

Handle Node::onFrame(std::function<void(double)> handler)
{
    return everyFrame(*this, [this, handler = std::move(handler)](double seconds) {
        // The handler stays registered while the node is off the stage and is merely not called.
        if (stage_)
            handler(seconds);
    });
}

bool Node::onWheel(double)
{
    return false;
}

void Node::paintTree(Painter& painter)
{
    if (!visible_ || alpha_ == 0)
        return;
    const Painter::State outer = painter.state();
    if (painter.enter(transform(), alpha_, clip_)) {
        paint(painter);
        for (const auto& child : children_)
            child->paintTree(painter);
        // Comes after the children, which belong to the layer, and before the restore, as it needs
        // this node's transform to tell where its origin lies on the output.
        if (isLayer_)
            painter.endLayer(painter.state().transform.apply(Point()));
    }
    // Runs even when enter() returned false, so the next sibling starts from the parent's state.
    painter.restore(outer);
}

} // namespace tessarune
