// The controls a window is built from. Each is created by its window from a LayoutRecord and
// registered under its Name (and Index, for numbered sets). Events are plain callbacks that the
// window binds to its handler methods; setting a value from code raises the control's event at
// once, nested in the running handler, exactly as a user's change does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/layout.h"
#include "platform/text.h"

class Window;
class QWidget;
class QObject;
class QTimer;

class Control {
public:
    static constexpr Integer kNoIndex = -2147483648LL;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Integer Index() const { return index_; }
    Window& Owner() const { return *owner_; }

    // Visible is the control's own flag, not whether its window is on screen.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    Integer Left() const;
    Integer Top() const;
    Integer Width() const;
    Integer Height() const;
    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }

    // Raised once when the window has created every control, before the window's Open.
    std::function<void()> Open;

    // Applies one record entry; unknown names that carry no behaviour are ignored.
    virtual void Apply(const LayoutEntry& entry);

    QWidget* Widget() const { return widget_; }   // for the platform and tests; may be null

protected:
    Control(Window& owner, QWidget* widget);
    QWidget* widget_;   // owned by the window's content widget
    // The context of the control's connections and its event filter (a child of the widget,
    // or of the window's content for a control without one).
    QObject* Agent() const { return agent_; }
    // Called once the window has created every control and bound their events, before the
    // Open events.
    virtual void WindowBuilt() {}

private:
    friend class Window;
    Window* owner_;
    QObject* agent_ = nullptr;
    Integer tabIndex_ = 0;
    bool tabStop_ = true;
    bool enabled_ = true;
    std::string name_;
    Integer index_ = kNoIndex;
    bool visible_ = true;
    bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
    Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class Label : public Control {
public:
    explicit Label(Window& owner);
    std::string Text() const;
    void SetText(const std::string& text);   // plain text, never rich text
    void Apply(const LayoutEntry& entry) override;

private:
    Integer align_ = 0;
    bool multiline_ = false;
    void UpdateAlignment();
};

class PushButton : public Control {
public:
    explicit PushButton(Window& owner);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Default() const;
    bool Cancel() const;
    void Push();                                 // as a click: raises Action
    std::function<void(PushButton&)> Action;
    void Apply(const LayoutEntry& entry) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

class CheckBox : public Control {
public:
    explicit CheckBox(Window& owner);
    std::string Caption() const;
    bool Value() const;
    void SetValue(bool value);                   // raises Action when the value changes
    std::function<void(CheckBox&)> Action;
    void Apply(const LayoutEntry& entry) override;

private:
    bool value_ = false;
};

class TextField : public Control {
public:
    explicit TextField(Window& owner);
    std::string Text() const;
    void SetText(const std::string& text);       // raises TextChange at once
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    std::string SelText() const;
    void SetFocus();
    bool HasFocus() const;

    std::function<void(TextField&)> TextChange;  // every edit by the user or the program
    // Raised before the field handles a key; Return and keypad Enter arrive as EndOfLine.
    // True swallows the key.
    std::function<bool(TextField&, const std::string& key)> KeyDown;

    // The edit commands, as Edit menu items carry them out on the focused field.
    bool CanUndo() const;
    bool CanCopy() const;                        // Cut and Copy: a selection
    bool CanPaste() const;                       // text on the clipboard
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();                                // deletes the selection
    void Apply(const LayoutEntry& entry) override;

private:
    bool settingText_ = false;
    Integer textColour_ = -1;   // the record's TextColor and BackColor as 0xRRGGBB;
    Integer backColour_ = -1;   // -1: the desktop's
};

class PopupMenu : public Control {
public:
    explicit PopupMenu(Window& owner);
    void AddRow(const std::string& text);        // never selects a row
    void DeleteAllRows();                        // ListIndex -1; raises nothing
    Integer ListCount() const;
    std::string List(Integer row) const;         // "" outside the rows
    Integer ListIndex() const;                   // -1 for none
    // Raises Change at once, every time, also for the row already selected. An index outside
    // the rows selects none (-1).
    void SetListIndex(Integer row);
    std::string Text() const;                    // the selected row's text, "" for none
    std::function<void(PopupMenu&)> Change;      // the program's and the user's choices
    void Apply(const LayoutEntry& entry) override;

private:
    void ShowIndex();
    Integer listIndex_ = -1;
    Integer recordListIndex_ = -1;
};

class Listbox : public Control {
public:
    explicit Listbox(Window& owner);
    ~Listbox() override;
    Integer ColumnCount() const;
    void SetColumnCount(Integer count);
    // "40%,60%,0%" or "275,75,250,0": percentages of the list's width or points; 0 hides a
    // column, which keeps its cells.
    void SetColumnWidths(const std::string& widths);
    void SetHeading(Integer column, const std::string& text);

    void AddRow(const std::string& firstCell);
    void DeleteAllRows();
    Integer ListCount() const;
    Integer LastIndex() const;                   // the row added last, -1 when there is none
    // Cells can be read and written at any column, also beyond the visible ones; "" when unset.
    std::string Cell(Integer row, Integer column) const;
    void SetCell(Integer row, Integer column, const std::string& text);
    Integer ListIndex() const;                   // the selected row, -1 for none
    void SetListIndex(Integer row);
    void Refresh();                              // repaint every cell

    // True: the handler drew the cell's text itself. The graphics are clipped to the cell.
    std::function<bool(Listbox&, Graphics&, Integer row, Integer column, Integer x, Integer y)>
        CellTextPaint;
    // False lets the list select the clicked row.
    std::function<bool(Listbox&, Integer row, Integer column, Integer x, Integer y)> CellClick;
    void Apply(const LayoutEntry& entry) override;

    struct Impl;   // the platform's model and view

private:
    std::unique_ptr<Impl> impl_;
};

// A non-visual timer. It does not run without an Action handler.
class Timer : public Control {
public:
    explicit Timer(Window& owner);
    Integer Period() const;
    Integer Mode() const;                        // 0 off, 1 single, 2 multiple
    void SetMode(Integer mode);
    std::function<void(Timer&)> Action;
    void Apply(const LayoutEntry& entry) override;
    ~Timer() override;

protected:
    void WindowBuilt() override;

private:
    void Restart();
    Integer period_ = 1000;
    Integer mode_ = 0;
    bool built_ = false;
    QTimer* timer_ = nullptr;
};
