/*
 * Keeps the tool windows: a process-wide registry holds the open windows front first, one per
 * class, plus closed windows waiting to be deleted. WindowWidget is the top-level widget that puts
 * a menu bar above a content widget and passes activation, resizing, closing and key presses on to
 * its Window. Window applies its record, adopts controls and moves them by their locks whenever
 * the content size changes. A window is registered, then FinishBuilding raises the Open events and
 * shows it; Close raises Event_Close, and Retire takes it out of the registry and deletes it after
 * the running event. Show, activation and menu-bar presses reorder the front and refresh the menu
 * items.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/qt_internal.h"

namespace {

// The pointers are raw: a window is deleted by the reaper queued in Retire or by DestroyAll, and
// its destructor takes it out of all three lists.
struct Registry {
    std::vector<Window*> order;                 // open windows, front first
    std::map<std::type_index, Window*> byType;  // the one open window of each class
    std::vector<Window*> dying;                 // closed, deleted once their event returned
};

// Lives as long as the process: the toolkit's teardown inside exit() (the X11 plugin's end when
// the display goes) still sends activation events to windows that are never deleted.
Registry& Reg() {
    static Registry* registry = new Registry();
    return *registry;
}

// Scans the map by value rather than looking up the window's type, so a newer window registered
// under the same type keeps its entry.
void Forget(Window* window) {
    auto& reg = Reg();
    reg.order.erase(std::remove(reg.order.begin(), reg.order.end(), window), reg.order.end());
    for (auto it = reg.byType.begin(); it != reg.byType.end();) {
        if (it->second == window)
            it = reg.byType.erase(it);
        else
            ++it;
    }
}

// A window not in the order (retired or never registered) stays out, so a late activation cannot
// bring it back; with order [A,B,C], bringing C gives [C,A,B].
void BringToFront(Window* window) {
    auto& order = Reg().order;
    auto it = std::find(order.begin(), order.end(), window);
    if (it == order.end())
        return;
    order.erase(it);
    order.insert(order.begin(), window);
}

// Clamps before narrowing to int: -5 gives 0 and 5,000,000,000 gives 1,000,000 instead of
// wrapping.
int ClampSize(Integer value) { return static_cast<int>(std::clamp<Integer>(value, 0, 1000000)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// WindowWidget

WindowWidget::WindowWidget(Window& owner)
    : QWidget(nullptr), owner_(owner), bar_(new QMenuBar(this)), content_(new QWidget(this)) {
    // Keeps the bar inside this window, where BarHeight measures it and Relayout places it above
    // the content.
    bar_->setNativeMenuBar(false);
    bar_->installEventFilter(this);
    content_->setObjectName(QStringLiteral("content"));
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
    // A click on this window's bar may come before the window system has activated the
    // window: the menu about to open is enabled for this window, and its command goes here.
    if (watched == bar_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        owner_.TakeMenuBarPress();
    // The press is only observed; the bar still receives it.
    return QWidget::eventFilter(watched, event);
}

int WindowWidget::BarHeight() const {
    // A bar without menus takes no room, so the content starts at the window's top.
    if (bar_->actions().isEmpty())
        return 0;
    return bar_->sizeHint().height();
}

// With a 400x330 window and a 30-pixel bar, the bar gets 0,0,400,30 and the content 0,30,400,300;
// max(0, …) keeps the content height from going negative when the window is shorter than the bar.
void WindowWidget::Relayout() {
    const int barHeight = BarHeight();
    bar_->setVisible(barHeight > 0);
    bar_->setGeometry(0, 0, width(), barHeight);
    content_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    // The controls follow the new content size.
    owner_.ApplyLocks();
}

void WindowWidget::RaiseEnableMenuItems(Window& window) {
    Guarded([&] { window.Event_EnableMenuItems(); });
}

bool WindowWidget::event(QEvent* event) {
    // Activation moves the owner to the front before the menu items are refreshed for it.
    if (event->type() == QEvent::WindowActivate) {
        BringToFront(&owner_);
        platform::UpdateMenuItems(false);
    }
    return QWidget::event(event);
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // Accepted whatever Event_Close does: closing cannot be refused.
    event->accept();
    owner_.Close();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Escape that the focused control did not take press the window's
    // default or cancel button.
    const int key = event->key();
    const bool accept = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool cancel = key == Qt::Key_Escape;
    // With Ctrl or Alt held the key goes on unhandled. Buttons are searched in creation order, so
    // of two visible, enabled default buttons the one added first is pushed.
    if ((accept || cancel) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (const auto& control : owner_.Controls()) {
            auto* button = dynamic_cast<PushButton*>(control.get());
            if (!button || !button->Visible() || !button->Enabled())
                continue;
            if ((accept && button->Default()) || (cancel && button->Cancel())) {
                event->accept();
                Guarded([button] { button->Push(); });
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

namespace platform {
QWidget* ContentOf(Window& window) {
    // Valid because widget_ is a WindowWidget created in the constructor.
    return static_cast<WindowWidget*>(window.Widget())->Content();
}
}  // namespace platform

// ---------------------------------------------------------------------------------------------
// Window

Window::Window() {
    platform::EnsureReady();
    widget_ = std::make_unique<WindowWidget>(*this);
}

Window::~Window() {
    // Removing itself from the dying list makes a reaper still queued for it do nothing.
    Forget(this);
    auto& dying = Reg().dying;
    dying.erase(std::remove(dying.begin(), dying.end(), this), dying.end());
    if (widget_)
        widget_->hide();
    // The controls go before the widget that holds their widgets.
    controls_.clear();
    widget_.reset();
}

Window* Window::FindOpen(std::type_index type) {
    auto it = Reg().byType.find(type);
    return it == Reg().byType.end() ? nullptr : it->second;
}

void Window::Register(std::type_index type, Window* window) {
    window->type_ = type;
    Reg().byType[type] = window;
    // A new window goes behind the ones open until it is shown.
    Reg().order.push_back(window);
}

void Window::DestroyAll() {
    auto& reg = Reg();
    // The lists are copied and cleared before any delete, so each destructor finds nothing to
    // remove while the loop runs.
    std::vector<Window*> all = reg.order;
    all.insert(all.end(), reg.dying.begin(), reg.dying.end());
    reg.order.clear();
    reg.byType.clear();
    reg.dying.clear();
    for (Window* window : all)
        delete window;
}

void Window::Layout(const LayoutRecord& record) {
    // Menus go on first so that FinishLayout's BarHeight sees them.
    platform::AttachMenus(*widget_->Bar());
    for (const auto& entry : record)
        ApplyWindowEntry(entry);
    FinishLayout();
}

void Window::ApplyWindowEntry(const LayoutEntry& entry) {
    const std::string& name = entry.name;
    const LayoutValue& value = entry.value;
    if (name == "Title") {
        // A numeric Title gives an empty title.
        title_ = value.IsText() ? value.Text() : std::string();
        return;
    }
    // The other entries are numeric: a text value for them, or an unknown name, is ignored.
    if (value.IsText())
        return;
    const Integer n = value.Number();
    if (name == "Width")
        recordWidth_ = n;
    else if (name == "Height")
        recordHeight_ = n;
    else if (name == "MinWidth")
        minWidth_ = n;
    else if (name == "MinHeight")
        minHeight_ = n;
    else if (name == "MaxWidth")
        maxWidth_ = n;
    else if (name == "MaxHeight")
        maxHeight_ = n;
    else if (name == "Resizeable")
        resizeable_ = n != 0;
    else if (name == "CloseButton")
        closeButton_ = n != 0;
    else if (name == "MinimizeButton")
        minimizeButton_ = n != 0;
    else if (name == "MaximizeButton")
        maximizeButton_ = n != 0;
    else if (name == "Visible")
        visibleOnBuild_ = n != 0;
}

void Window::FinishLayout() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton_)
        flags |= Qt::WindowCloseButtonHint;
    if (minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    // A fixed-size window is offered no maximise button.
    if (maximizeButton_ && resizeable_)
        flags |= Qt::WindowMaximizeButtonHint;
    widget_->setWindowFlags(flags);
    widget_->setWindowTitle(platform::ToQ(title_));

    // Record sizes are the content area, so the bar's height is added: a 300x200 record with a
    // 25-pixel bar makes a 300x225 window.
    const int bar = widget_->BarHeight();
    const int width = ClampSize(recordWidth_);
    const int height = ClampSize(recordHeight_);
    if (resizeable_) {
        widget_->setMinimumSize(ClampSize(minWidth_), ClampSize(minHeight_) + bar);
        // A maximum below the minimum is raised to the minimum.
        widget_->setMaximumSize(ClampSize(std::max(maxWidth_, minWidth_)),
                                ClampSize(std::max(maxHeight_, minHeight_)) + bar);
    } else {
        widget_->setFixedSize(width, height + bar);
    }
    widget_->resize(width, height + bar);
    // Lays out now rather than waiting for a resize event.
    widget_->Relayout();
}

void Window::Adopt(std::unique_ptr<Control> control, const LayoutRecord& record) {
    Control& c = *control;
    // The window owns the control before its record is applied, so it keeps it even if an entry
    // throws.
    controls_.push_back(std::move(control));
    for (const auto& entry : record)
        c.Apply(entry);
    ApplyLocks();
}

void Window::ApplyLocks() {
    if (!widget_)
        return;
    const QWidget* content = widget_->Content();
    // Locks are measured from the record's size: record width 300 with content 400 gives dw 100.
    const Integer dw = content->width() - recordWidth_;
    const Integer dh = content->height() - recordHeight_;
    for (const auto& control : controls_) {
        QWidget* w = control->Widget();
        if (!w)
            continue;
        Integer left = control->left_, width = control->width_;
        Integer top = control->top_, height = control->height_;
        // With dw 100, a control at left 10 and width 50 locked right only moves to left 110;
        // locked left and right it widens to 150; negative differences shrink or move it back.
        if (control->lockRight_) {
            if (control->lockLeft_)
                width += dw;
            else
                left += dw;
        }
        if (control->lockBottom_) {
            if (control->lockTop_)
                height += dh;
            else
                top += dh;
        }
        // Position is clamped to ±1,000,000 before narrowing to int.
        w->setGeometry(static_cast<int>(std::clamp<Integer>(left, -1000000, 1000000)),
                       static_cast<int>(std::clamp<Integer>(top, -1000000, 1000000)),
                       ClampSize(width), ClampSize(height));
    }
}

void Window::SetTabOrder() {
    std::vector<Control*> chain;
    for (const auto& control : controls_)
        if (control->Widget() && control->tabStop_)
            chain.push_back(control.get());
    // Stable, so equal tab indexes keep creation order: indexes 2, 0, 2 give the second control,
    // then the first, then the third.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
}

void Window::RaiseOpenEvents() {
    // Tab order and WindowBuilt are done before any Open handler runs, so the handlers see the
    // finished window.
    SetTabOrder();
    for (const auto& control : controls_)
        control->WindowBuilt();
    // The controls' Open events and then the window's. They are part of the building: an
    // error goes to whoever asked for the window.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control* control = controls_[i].get();
        if (control->Open)
            control->Open();
    }
    Event_Open();
}

void Window::FinishBuilding() {
    try {
        RaiseOpenEvents();
    } catch (...) {
        // Half built: never shown, never closed as a window (no Close event, and the
        // program does not take it for its last window closing).
        Retire();
        throw;
    }
    if (visibleOnBuild_)
        Show();
}

void Window::Show() {
    if (closed_)
        return;
    // The property marks a window that has been shown once, so the focus choice below happens only
    // on its first show.
    const bool first = !widget_->isVisible() && !widget_->property("dimensaShown").toBool();
    // A minimised window comes back at the size it had; show() alone would leave it down.
    if (widget_->isMinimized())
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->show();
    // The offscreen plugin (tests, rendering) has no stacking to change and says so loudly.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget_->raise();
    widget_->activateWindow();
    if (first) {
        widget_->setProperty("dimensaShown", true);
        // The first text field in tab order takes the keyboard, as on the desktop the
        // system was designed for, where pop-ups do not.
        std::vector<Control*> chain;
        // Only visible, enabled text fields that are tab stops are candidates, sorted the way
        // SetTabOrder sorts.
        for (const auto& control : controls_)
            if (dynamic_cast<TextField*>(control.get()) && control->Visible() && control->Enabled() &&
                control->tabStop_)
                chain.push_back(control.get());
        std::stable_sort(chain.begin(), chain.end(),
                         [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
        if (!chain.empty())
            chain.front()->Widget()->setFocus(Qt::OtherFocusReason);
    }
    // Done here because the window system's activation may arrive later.
    BringToFront(this);
    platform::UpdateMenuItems(false);
}

void Window::Close() {
    if (closed_)
        return;
    // Set before Event_Close, so a Close from inside the handler returns at once.
    closed_ = true;
    // Guarded: the handler's error does not stop the closing.
    Guarded([this] { Event_Close(); });
    Retire();
    // Hidden windows still count as open, since they stay in the order.
    if (Reg().order.empty()) {
        if (Application* app = Application::Current())
            app->LastWindowClosed();
    }
}

void Window::Retire() {
    closed_ = true;
    Forget(this);
    widget_->hide();
    Reg().dying.push_back(this);
    // Deleted once the running event has returned: a handler may still be on the stack.
    auto* reaper = new QObject();
    // The reaper's destruction comes from the event loop after the current event. The dying check
    // keeps a window that DestroyAll or its destructor already handled from being deleted twice.
    QObject::connect(reaper, &QObject::destroyed, [this] {
        auto& dying = Reg().dying;
        if (std::find(dying.begin(), dying.end(), this) != dying.end())
            delete this;
    });
    reaper->deleteLater();
    platform::UpdateMenuItems(false);
}

void Window::TakeMenuBarPress() {
    // Closed, hidden or minimised windows do not take the menus.
    if (closed_ || !Visible() || widget_->isMinimized())
        return;
    BringToFront(this);
    platform::UpdateMenuItems(false);
}

bool Window::Visible() const { return widget_ && widget_->isVisible(); }
std::string Window::Title() const { return title_; }
Integer Window::Width() const { return widget_->Content()->width(); }
Integer Window::Height() const { return widget_->Content()->height(); }

void Window::Resize(Integer width, Integer height) {
    // A fixed-size window ignores Resize.
    if (!resizeable_)
        return;
    // std::max keeps clamp's upper bound from dropping below its lower one; with limits 64..32000,
    // a width of 10 becomes 64.
    width = std::clamp(width, minWidth_, std::max(minWidth_, maxWidth_));
    height = std::clamp(height, minHeight_, std::max(minHeight_, maxHeight_));
    widget_->resize(ClampSize(width), ClampSize(height) + widget_->BarHeight());
    widget_->Relayout();
}

bool Window::IsFront() const { return Front() == this; }

Control& Window::ControlByName(const std::string& name) const {
    // The first match in creation order wins.
    for (const auto& control : controls_)
        if (control->Name() == name)
            return *control;
    throw std::out_of_range("no control named " + name);
}

Control& Window::ControlByNameIndex(const std::string& name, Integer index) const {
    for (const auto& control : controls_)
        if (control->Name() == name && control->Index() == index)
            return *control;
    throw std::out_of_range("no control named " + name + "(" + std::to_string(index) + ")");
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // Wraps a handler without an index so all stored handlers take one; the index is dropped, and
    // an empty handler counts as not handled.
    menuHandlers_[itemName] = [handler = std::move(handler)](Integer) { return handler ? handler() : false; };
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool(Integer)> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const std::string& itemName) const {
    auto it = menuHandlers_.find(itemName);
    // An entry holding an empty function counts as no handler.
    return it != menuHandlers_.end() && it->second;
}

bool Window::HandleMenu(const std::string& itemName, Integer index) {
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end() || !it->second)
        return false;
    return it->second(index);
}

QWidget* Window::Widget() const { return widget_.get(); }

std::vector<Window*> Window::OpenWindows() { return Reg().order; }

Window* Window::Front() {
    // The order is kept by Show and by the toolkit's activation events, so it is right even
    // before the window system has acted on the latest Show.
    for (Window* window : Reg().order)
        if (window->Visible() && !window->Widget()->isMinimized())
            return window;
    return nullptr;
}
