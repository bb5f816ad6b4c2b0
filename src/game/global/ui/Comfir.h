#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

#include <map>
#include <string>

namespace tessarune {

class Node;

struct ComfirOptions {
    /// 1 leaves out "取消".
    int btnNum = 2;
    /// Runs for "取消" and for the close button.
    std::function<void()> cancelCallback = {};
    /// Dims the screen behind the dialog.
    bool showDi = true;
    bool showClose = true;
    /// Offers "今日不再提示": once ticked, the same key is answered with yes until the log-out.
    bool showCheck = false;
};

/// The one yes-or-no dialog: `Comfir::ins().show(*this, "sell", "确定出售？", [this] { sell(); });`
class Comfir : public Service<Comfir> {
public:
    static Comfir& ins() { return getInstance(); }

    /// Asks the markup `desc`, in place of any question on show. The callbacks run only while `owner` lives.
    void show(const Owner& owner, std::string_view key, std::string_view desc,
              std::function<void()> okCallback, ComfirOptions options = {});

    /// Closes the dialog without an answer.
    void dispose();
    /// Closes the dialog and forgets every "今日不再提示".
    static void clear();

    bool isShown() const { return static_cast<bool>(dialog_); }
    /// Whether the question on show is the one asked under `key`.
    bool isAsking(std::string_view key) const { return isShown() && key_ == key; }

private:
    void addCheck(Node& window, std::string_view key);

    Ref<Node> dialog_;
    std::string key_;
    std::map<std::string, bool, std::less<>> comfirMap_;
};

} // namespace tessarune
