// Shared between the platform's own sources only: the Qt side of windows, controls and menus.
// Nothing outside platform/ includes this header.
#pragma once

#include <QFont>
#include <QKeySequence>
#include <QObject>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/menu.h"

class Window;
class Control;
class QMenuBar;

namespace platform {

inline QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQ(const QString& text) { return text.toUtf8().toStdString(); }

// Creates the toolkit's application object when none exists and gives it the system's look
// (Fusion style, the application font). Safe to call more than once.
void EnsureReady();

// The font that "System" at size 0 (or 12) means.
QFont SystemFont();

// An object that lives as a child of a control's widget: the context of the control's
// connections and its event filter. Deleting it cuts every connection at once.
class ControlAgent final : public QObject {
public:
    explicit ControlAgent(QObject* parent) : QObject(parent) {}
    std::function<bool(QObject*, QEvent*)> filter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return filter ? filter(watched, event) : false;
    }
};

QWidget* ContentOf(Window& window);

// The control whose widget (or a child of it) this is, or null.
Control* ControlOfWidget(const QWidget* widget);
void RegisterControlWidget(QWidget* widget, Control* control);
void UnregisterControlWidget(QWidget* widget);

// Menus: the one realised set of QMenus for the application's bar, shown by every window.
void AttachMenus(QMenuBar& bar);
// Builds the shared menus of a bar (once).
void RealizeMenus(MenuBar& bar);
// Recomputes every action's enabled state for the front window and the focus.
void UpdateMenuItems(bool raiseEnableEvent);
// Carries out a command as if its item had been chosen.
void DispatchMenuItem(const MenuItem& item);
void DispatchMenuName(const std::string& name, Integer index);
// Whether an enabled menu item carries this shortcut; a text field then leaves the key to it.
bool ShortcutTaken(const QKeySequence& keys);

// Drawing into a cell through a painter already clipped and translated to it.
class PainterGraphics final : public Graphics {
public:
    PainterGraphics(QPainter& painter, double width, double height);
    double TextSize() const override;
    void SetTextSize(double points) override;
    double StringWidth(std::string_view text) const override;
    void DrawString(std::string_view text, double x, double y) override;
    double Width() const override { return width_; }
    double Height() const override { return height_; }

private:
    QPainter& painter_;
    double width_, height_;
    double textSize_ = 0;
};

// Reports an error caught where a modal box cannot be shown at once (painting): the report
// comes after the running event, and only once while it is pending.
void ReportLater(const std::exception_ptr& error);

}  // namespace platform

// The top-level widget of a Window: its own menu bar on top of the content area, which holds
// the controls at their record positions.
class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(Window& owner);
    QWidget* Content() const { return content_; }
    QMenuBar* Bar() const { return bar_; }
    int BarHeight() const;
    // Places the bar and the content for the current size and moves the locked controls.
    void Relayout();
    Window& Owner() const { return owner_; }
    static void RaiseEnableMenuItems(Window& window);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& owner_;
    QMenuBar* bar_;
    QWidget* content_;
};

