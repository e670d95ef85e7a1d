#include "platform/controls.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/errors.h"
#include "platform/qt_internal.h"
#include "platform/window.h"

namespace {

std::unordered_map<const QWidget*, Control*>& WidgetControls() {
    static std::unordered_map<const QWidget*, Control*> map;
    return map;
}

int ToInt(Integer value, Integer low = -1000000, Integer high = 1000000) {
    return static_cast<int>(std::clamp(value, low, high));
}

// A text field's length limit when its record sets none: as long as the toolkit can hold.
constexpr int kNoTextLimit = std::numeric_limits<int>::max();

// A record's rows: one per line (carriage return, line feed or both); a trailing line ending
// ends the last row rather than starting an empty one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

QColor ColorOf(Integer rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                  static_cast<int>(rgb & 0xff));
}

// Every record gives labels black text and fields white backgrounds: the colours of the light
// desktop the records were drawn on, not a choice of their own. Those two stand for the
// desktop's colours of the role, so that a dark desktop gets its own light text and dark fields,
// also when it changes scheme while a window is open. Any other colour is painted as given.
constexpr Integer kDesktopColour = -1;

Integer RecordColour(Integer rgb, Integer desktopLike) {
    rgb &= 0xffffff;
    return rgb == desktopLike ? kDesktopColour : rgb;
}

// The control's own colours by role; every other role follows the desktop's palette.
void Paint(QWidget& widget, std::initializer_list<std::pair<QPalette::ColorRole, Integer>> colours) {
    const bool own = std::any_of(colours.begin(), colours.end(),
                                 [](const auto& colour) { return colour.second != kDesktopColour; });
    if (!own && !widget.testAttribute(Qt::WA_SetPalette))
        return;   // already the desktop's
    QPalette palette;   // no role of its own yet
    for (const auto& [role, rgb] : colours)
        if (rgb != kDesktopColour)
            palette.setColor(role, ColorOf(rgb));
    widget.setPalette(palette);
}

// The key as the system's KeyDown handlers see it: the typed text, or the classic control
// characters for keys that type none. Empty: no KeyDown for this key.
std::string KeyText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EndOfLine;
    case Qt::Key_Backspace: return Chr(8);
    case Qt::Key_Escape: return Chr(27);
    case Qt::Key_Delete: return Chr(127);
    case Qt::Key_Left: return Chr(28);
    case Qt::Key_Right: return Chr(29);
    case Qt::Key_Up: return Chr(30);
    case Qt::Key_Down: return Chr(31);
    case Qt::Key_Home: return Chr(1);
    case Qt::Key_End: return Chr(4);
    case Qt::Key_PageUp: return Chr(11);
    case Qt::Key_PageDown: return Chr(12);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::string();
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::string();
    return platform::FromQ(text);
}

}  // namespace

namespace platform {

Control* ControlOfWidget(const QWidget* widget) {
    auto& map = WidgetControls();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        auto it = map.find(w);
        if (it != map.end())
            return it->second;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void RegisterControlWidget(QWidget* widget, Control* control) { WidgetControls()[widget] = control; }
void UnregisterControlWidget(QWidget* widget) { WidgetControls().erase(widget); }

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(painter), width_(width), height_(height) {}

double PainterGraphics::TextSize() const { return textSize_; }

void PainterGraphics::SetTextSize(double points) {
    if (std::isnan(points) || points < 0)
        points = 0;
    points = std::min(points, 1000.0);
    textSize_ = points;
    QFont font = painter_.font();
    const QFont system = SystemFont();
    // Sizes are in the system's points: 12 is the size of the application's font.
    const double pixels = points == 0 ? system.pixelSize() : points * system.pixelSize() / 12.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    painter_.setFont(font);
}

double PainterGraphics::StringWidth(std::string_view text) const {
    return QFontMetricsF(painter_.font()).horizontalAdvance(ToQ(text));
}

void PainterGraphics::DrawString(std::string_view text, double x, double y) {
    if (std::isnan(x) || std::isnan(y))
        return;
    painter_.drawText(QPointF(std::clamp(x, -1e6, 1e6), std::clamp(y, -1e6, 1e6)), ToQ(text));
}

}  // namespace platform

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Window& owner, QWidget* widget) : widget_(widget), owner_(&owner) {
    auto* agent = new platform::ControlAgent(widget ? static_cast<QObject*>(widget)
                                                    : static_cast<QObject*>(platform::ContentOf(owner)));
    agent_ = agent;
    if (widget_) {
        platform::RegisterControlWidget(widget_, this);
        widget_->setFont(platform::SystemFont());
        widget_->show();
    }
}

Control::~Control() {
    delete agent_;
    if (widget_)
        platform::UnregisterControlWidget(widget_);
}

bool Control::Visible() const { return visible_; }

void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::Enabled() const { return enabled_; }

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

Integer Control::Left() const { return widget_ ? widget_->x() : left_; }
Integer Control::Top() const { return widget_ ? widget_->y() : top_; }
Integer Control::Width() const { return widget_ ? widget_->width() : width_; }
Integer Control::Height() const { return widget_ ? widget_->height() : height_; }

void Control::Apply(const LayoutEntry& entry) {
    const std::string& name = entry.name;
    const LayoutValue& value = entry.value;
    if (name == "Name") {
        if (value.IsText())
            name_ = value.Text();
        return;
    }
    if (name == "TextFont") {
        if (widget_ && value.IsText()) {
            QFont font = widget_->font();
            const std::string& family = value.Text();
            font.setFamily(family.empty() || family == "System" ? platform::SystemFont().family()
                                                               : platform::ToQ(family));
            widget_->setFont(font);
        }
        return;
    }
    if (name == "HelpTag") {
        if (widget_ && value.IsText() && !value.Text().empty())
            widget_->setToolTip(platform::ToQ(value.Text()));
        return;
    }
    if (value.IsText())
        return;
    if (name == "TextSize") {
        if (widget_) {
            double size = value.Single();
            if (std::isnan(size) || size < 0)
                size = 0;
            const QFont system = platform::SystemFont();
            QFont font = widget_->font();
            // 0 is the default size; 12 is what the records give for it on the desktop the
            // system was designed for. Other sizes scale with the application's font.
            const double pixels = (size == 0 || size == 12) ? system.pixelSize()
                                                            : std::min(size, 500.0) * system.pixelSize() / 12.0;
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
            widget_->setFont(font);
        }
        return;
    }
    const Integer n = value.Number();
    bool place = false;
    if (name == "Index") {
        index_ = n;
    } else if (name == "Left") {
        left_ = n;
        place = true;
    } else if (name == "Top") {
        top_ = n;
        place = true;
    } else if (name == "Width") {
        width_ = n;
        place = true;
    } else if (name == "Height") {
        height_ = n;
        place = true;
    } else if (name == "LockLeft") {
        lockLeft_ = n != 0;
    } else if (name == "LockTop") {
        lockTop_ = n != 0;
    } else if (name == "LockRight") {
        lockRight_ = n != 0;
    } else if (name == "LockBottom") {
        lockBottom_ = n != 0;
    } else if (name == "Visible") {
        SetVisible(n != 0);
    } else if (name == "Enabled") {
        SetEnabled(n != 0);
    } else if (name == "TabIndex") {
        tabIndex_ = n;
    } else if (name == "TabStop") {
        tabStop_ = n != 0;
        if (widget_ && !tabStop_)
            widget_->setFocusPolicy(Qt::ClickFocus);
    } else if (name == "Bold" || name == "Italic" || name == "Underline") {
        if (widget_) {
            QFont font = widget_->font();
            if (name == "Bold")
                font.setBold(n != 0);
            else if (name == "Italic")
                font.setItalic(n != 0);
            else
                font.setUnderline(n != 0);
            widget_->setFont(font);
        }
    }
    if (place && widget_)
        widget_->setGeometry(ToInt(left_), ToInt(top_), ToInt(width_, 0), ToInt(height_, 0));
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(Window& owner) : Control(owner, new QLabel(platform::ContentOf(owner))) {
    auto* label = static_cast<QLabel*>(widget_);
    label->setTextFormat(Qt::PlainText);
    label->setText(QStringLiteral("Label"));
    UpdateAlignment();
}

std::string Label::Text() const { return platform::FromQ(static_cast<QLabel*>(widget_)->text()); }

void Label::SetText(const std::string& text) { static_cast<QLabel*>(widget_)->setText(platform::ToQ(text)); }

void Label::UpdateAlignment() {
    auto* label = static_cast<QLabel*>(widget_);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align_ == 2)
        horizontal = Qt::AlignHCenter;
    else if (align_ == 3)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | (multiline_ ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(multiline_);
}

void Label::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    if (entry.name == "Text" && value.IsText()) {
        SetText(value.Text());
    } else if (entry.name == "TextAlign" && !value.IsText()) {
        // 0 default (left), 1 left, 2 centre, 3 right.
        align_ = value.Number();
        UpdateAlignment();
    } else if (entry.name == "Multiline" && !value.IsText()) {
        multiline_ = value.Number() != 0;
        UpdateAlignment();
    } else if (entry.name == "TextColor" && !value.IsText()) {
        Paint(*widget_, {{QPalette::WindowText, RecordColour(value.Number(), 0x000000)}});
    } else {
        Control::Apply(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// PushButton

PushButton::PushButton(Window& owner) : Control(owner, new QPushButton(platform::ContentOf(owner))) {
    auto* button = static_cast<QPushButton*>(widget_);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, Agent(), [this] {
        Guarded([this] {
            if (Action)
                Action(*this);
        });
    });
}

std::string PushButton::Caption() const {
    return platform::FromQ(static_cast<QPushButton*>(widget_)->text());
}

void PushButton::SetCaption(const std::string& caption) {
    static_cast<QPushButton*>(widget_)->setText(platform::ToQ(caption));
}

bool PushButton::Default() const { return default_; }
bool PushButton::Cancel() const { return cancel_; }

void PushButton::Push() {
    if (Action)
        Action(*this);
}

void PushButton::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    if (entry.name == "Caption" && value.IsText()) {
        SetCaption(value.Text());
    } else if (entry.name == "Default" && !value.IsText()) {
        default_ = value.Number() != 0;
        static_cast<QPushButton*>(widget_)->setDefault(default_);
    } else if (entry.name == "Cancel" && !value.IsText()) {
        cancel_ = value.Number() != 0;
    } else {
        Control::Apply(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// CheckBox

CheckBox::CheckBox(Window& owner) : Control(owner, new QCheckBox(platform::ContentOf(owner))) {
    auto* box = static_cast<QCheckBox*>(widget_);
    // Every change of what the box shows: a click, the space key, an accessibility client's
    // Toggle, the toolkit's own toggle(). SetValue changes the box with its signals blocked
    // and raises Action itself.
    QObject::connect(box, &QCheckBox::toggled, Agent(), [this](bool checked) {
        if (checked == value_)
            return;
        value_ = checked;
        Guarded([this] {
            if (Action)
                Action(*this);
        });
    });
}

std::string CheckBox::Caption() const { return platform::FromQ(static_cast<QCheckBox*>(widget_)->text()); }

bool CheckBox::Value() const { return value_; }

void CheckBox::SetValue(bool value) {
    if (value == value_)
        return;
    value_ = value;
    {
        QSignalBlocker blocker(widget_);
        static_cast<QCheckBox*>(widget_)->setChecked(value);
    }
    if (Action)
        Action(*this);
}

void CheckBox::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    if (entry.name == "Caption" && value.IsText()) {
        static_cast<QCheckBox*>(widget_)->setText(platform::ToQ(value.Text()));
    } else if ((entry.name == "Value" || entry.name == "State") && !value.IsText()) {
        SetValue(value.Number() != 0);
    } else {
        Control::Apply(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// TextField

TextField::TextField(Window& owner) : Control(owner, new QLineEdit(platform::ContentOf(owner))) {
    auto* edit = static_cast<QLineEdit*>(widget_);
    // No limit unless the record's LimitText sets one (Qt's own default is 32,767).
    edit->setMaxLength(kNoTextLimit);
    QObject::connect(edit, &QLineEdit::textChanged, Agent(), [this] {
        if (settingText_)
            return;
        Guarded([this] {
            if (TextChange)
                TextChange(*this);
        });
        platform::UpdateMenuItems(false);
    });
    QObject::connect(edit, &QLineEdit::selectionChanged, Agent(), [] { platform::UpdateMenuItems(false); });
    edit->installEventFilter(Agent());
    static_cast<platform::ControlAgent*>(Agent())->filter = [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::ShortcutOverride) {
            // A menu shortcut (Copy, Paste, Close ...) goes to the menu, which offers it to
            // this field first when the field can carry it out.
            auto* key = static_cast<QKeyEvent*>(event);
            if (platform::ShortcutTaken(QKeySequence(key->keyCombination()))) {
                event->ignore();
                return true;
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress || !KeyDown)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const std::string text = KeyText(*key);
        if (text.empty())
            return false;
        bool swallow = false;
        Guarded([&] { swallow = KeyDown(*this, text); });
        return swallow;
    };
}

std::string TextField::Text() const { return platform::FromQ(static_cast<QLineEdit*>(widget_)->text()); }

void TextField::SetText(const std::string& text) {
    settingText_ = true;
    static_cast<QLineEdit*>(widget_)->setText(platform::ToQ(text));
    settingText_ = false;
    if (TextChange)
        TextChange(*this);
}

bool TextField::ReadOnly() const { return static_cast<QLineEdit*>(widget_)->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(widget_)->setReadOnly(readOnly); }
std::string TextField::SelText() const {
    return platform::FromQ(static_cast<QLineEdit*>(widget_)->selectedText());
}
void TextField::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool TextField::HasFocus() const { return widget_->hasFocus(); }

bool TextField::CanUndo() const { return static_cast<QLineEdit*>(widget_)->isUndoAvailable(); }
bool TextField::CanCopy() const {
    auto* edit = static_cast<QLineEdit*>(widget_);
    return edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
}
bool TextField::CanPaste() const { return !QApplication::clipboard()->text().isEmpty(); }
void TextField::Undo() { static_cast<QLineEdit*>(widget_)->undo(); }
void TextField::Cut() { static_cast<QLineEdit*>(widget_)->cut(); }
void TextField::Copy() { static_cast<QLineEdit*>(widget_)->copy(); }
void TextField::Paste() { static_cast<QLineEdit*>(widget_)->paste(); }
void TextField::Clear() {
    auto* edit = static_cast<QLineEdit*>(widget_);
    if (edit->hasSelectedText())
        edit->del();
}

void TextField::Apply(const LayoutEntry& entry) {
    auto* edit = static_cast<QLineEdit*>(widget_);
    const LayoutValue& value = entry.value;
    const std::string& name = entry.name;
    if (name == "Text" && value.IsText()) {
        SetText(value.Text());
    } else if (name == "CueText" && value.IsText()) {
        edit->setPlaceholderText(platform::ToQ(value.Text()));
    } else if (value.IsText()) {
        Control::Apply(entry);
    } else if (name == "ReadOnly") {
        edit->setReadOnly(value.Number() != 0);
    } else if (name == "Password") {
        edit->setEchoMode(value.Number() != 0 ? QLineEdit::Password : QLineEdit::Normal);
    } else if (name == "LimitText") {
        const Integer limit = value.Number();
        edit->setMaxLength(limit > 0 ? ToInt(limit, 1, kNoTextLimit) : kNoTextLimit);
    } else if (name == "TextColor" || name == "BackColor") {
        if (name == "TextColor")
            textColour_ = RecordColour(value.Number(), 0x000000);
        else
            backColour_ = RecordColour(value.Number(), 0xffffff);
        Paint(*edit, {{QPalette::Text, textColour_}, {QPalette::Base, backColour_}});
    } else if (name == "Alignment") {
        // 0 default (left), 1 left, 2 centre, 3 right.
        const Integer a = value.Number();
        edit->setAlignment(a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft);
    } else {
        Control::Apply(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// PopupMenu

PopupMenu::PopupMenu(Window& owner) : Control(owner, new QComboBox(platform::ContentOf(owner))) {
    auto* combo = static_cast<QComboBox*>(widget_);
    combo->setMaxVisibleItems(30);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A user's pick. The program's changes go through SetListIndex with Qt's signals blocked.
    QObject::connect(combo, &QComboBox::activated, Agent(), [this](int row) {
        listIndex_ = row;
        Guarded([this] {
            if (Change)
                Change(*this);
        });
    });
}

void PopupMenu::ShowIndex() {
    auto* combo = static_cast<QComboBox*>(widget_);
    QSignalBlocker blocker(combo);
    combo->setCurrentIndex(static_cast<int>(listIndex_));
}

void PopupMenu::AddRow(const std::string& text) {
    auto* combo = static_cast<QComboBox*>(widget_);
    {
        QSignalBlocker blocker(combo);
        combo->addItem(platform::ToQ(text));
    }
    // Qt selects the first row added to an empty box; the system expects no selection.
    ShowIndex();
}

void PopupMenu::DeleteAllRows() {
    auto* combo = static_cast<QComboBox*>(widget_);
    QSignalBlocker blocker(combo);
    combo->clear();
    listIndex_ = -1;
}

Integer PopupMenu::ListCount() const { return static_cast<QComboBox*>(widget_)->count(); }

std::string PopupMenu::List(Integer row) const {
    if (row < 0 || row >= ListCount())
        return std::string();
    return platform::FromQ(static_cast<QComboBox*>(widget_)->itemText(static_cast<int>(row)));
}

Integer PopupMenu::ListIndex() const { return listIndex_; }

void PopupMenu::SetListIndex(Integer row) {
    listIndex_ = (row >= 0 && row < ListCount()) ? row : -1;
    ShowIndex();
    if (Change)
        Change(*this);
}

std::string PopupMenu::Text() const { return List(listIndex_); }

void PopupMenu::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    if (entry.name == "InitialValue" && value.IsText()) {
        for (const std::string& row : SplitLines(value.Text()))
            AddRow(row);
        // The record's ListIndex holds whichever of the two entries comes first.
        if (recordListIndex_ >= 0 && recordListIndex_ < ListCount())
            SetListIndex(recordListIndex_);
    } else if (entry.name == "ListIndex" && !value.IsText()) {
        recordListIndex_ = value.Number();
        SetListIndex(recordListIndex_);
    } else {
        Control::Apply(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// Listbox

namespace {

class ListModel;
class CellDelegate;

}  // namespace

struct Listbox::Impl {
    Listbox& owner;
    QTreeView* view = nullptr;
    ListModel* model = nullptr;
    CellDelegate* delegate = nullptr;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> headings;
    Integer columns = 1;
    std::string widths;
    bool paintErrorReported = false;

    explicit Impl(Listbox& o) : owner(o) {}
    void ApplyColumnWidths();
};

namespace {

constexpr Integer kMaxColumns = 256;
constexpr Integer kMaxCellColumn = 4096;

class ListModel final : public QAbstractTableModel {
public:
    explicit ListModel(Listbox::Impl& d, QObject* parent) : QAbstractTableModel(parent), d_(d) {}
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(d_.rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(d_.columns);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const auto& row = d_.rows[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<std::size_t>(index.column());
        return column < row.size() ? platform::ToQ(row[column]) : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0)
            return {};
        const auto s = static_cast<std::size_t>(section);
        return s < d_.headings.size() ? platform::ToQ(d_.headings[s]) : QString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
    }
    void Reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }
    void RowAdded(const std::function<void()>& change) {
        const int at = static_cast<int>(d_.rows.size());
        beginInsertRows(QModelIndex(), at, at);
        change();
        endInsertRows();
    }
    void CellChanged(int row, int column) { emit dataChanged(index(row, column), index(row, column)); }
    void HeadingChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

private:
    Listbox::Impl& d_;
};

class CellDelegate final : public QStyledItemDelegate {
public:
    CellDelegate(Listbox::Impl& d, QObject* parent) : QStyledItemDelegate(parent), d_(d) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The background and the selection, then the text: the system's own or ours.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect cell = opt.rect;
        const QFontMetrics metrics(opt.font);
        const int x = kTextInset;
        const int y = (cell.height() - metrics.height()) / 2 + metrics.ascent();
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

        painter->save();
        painter->setClipRect(cell);
        painter->translate(cell.topLeft());
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        bool drawn = false;
        if (d_.owner.CellTextPaint) {
            platform::PainterGraphics graphics(*painter, cell.width(), cell.height());
            try {
                drawn = d_.owner.CellTextPaint(d_.owner, graphics, index.row(), index.column(), x, y);
            } catch (...) {
                // Painting runs again and again; one report is enough.
                if (!d_.paintErrorReported) {
                    d_.paintErrorReported = true;
                    platform::ReportLater(std::current_exception());
                }
                drawn = true;
            }
        }
        if (!drawn) {
            painter->setFont(opt.font);
            painter->drawText(QPointF(x, y), metrics.elidedText(text, Qt::ElideRight, std::max(0, cell.width() - x)));
        }
        painter->restore();
    }

private:
    static constexpr int kTextInset = 4;
    Listbox::Impl& d_;
};

// "40%,60%,0%" or "275,75,250,0": a percentage of the list's width, points, or "*" shares of
// what is left; missing entries share what is left. Blanks and line ends around entries are
// ignored.
std::vector<int> ColumnWidths(const std::string& text, Integer columns, int available) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    auto trim = [](std::string s) {
        const char* blanks = " \t\r\n";
        const auto first = s.find_first_not_of(blanks);
        if (first == std::string::npos)
            return std::string();
        const auto last = s.find_last_not_of(blanks);
        return s.substr(first, last - first + 1);
    };
    const auto count = static_cast<std::size_t>(std::max<Integer>(columns, 0));
    std::vector<double> fixed(count, -1);
    std::vector<double> shares(count, 0);
    double used = 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::string p = c < parts.size() ? trim(parts[c]) : std::string();
        if (p.empty()) {
            shares[c] = 1;
        } else if (p.back() == '%') {
            double v = Val(p.substr(0, p.size() - 1));
            v = std::isnan(v) ? 0 : std::clamp(v, 0.0, 100.0);
            fixed[c] = std::floor(available * v / 100.0);
        } else if (p.back() == '*') {
            const std::string number = trim(p.substr(0, p.size() - 1));
            double v = number.empty() ? 1 : Val(number);
            shares[c] = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1000.0);
        } else {
            double v = Val(p);
            fixed[c] = std::isnan(v) ? 0 : std::clamp(v, 0.0, 100000.0);
        }
        if (fixed[c] >= 0)
            used += fixed[c];
    }
    double totalShares = 0;
    for (double s : shares)
        totalShares += s;
    const double rest = std::max(0.0, available - used);
    std::vector<int> widths(count, 0);
    for (std::size_t c = 0; c < count; ++c) {
        double w = fixed[c] >= 0 ? fixed[c] : (totalShares > 0 ? std::floor(rest * shares[c] / totalShares) : 0);
        widths[c] = static_cast<int>(std::clamp(w, 0.0, 100000.0));
    }
    return widths;
}

}  // namespace

void Listbox::Impl::ApplyColumnWidths() {
    // The list's inner width, less the vertical scroll bar while it shows; measured from the
    // list itself so that a list not yet on screen gets its final widths too.
    int available = view->maximumViewportSize().width();
    if (view->verticalScrollBar()->isVisibleTo(view))
        available -= view->verticalScrollBar()->width();
    const std::vector<int> widths = ColumnWidths(this->widths, columns, available);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int column = static_cast<int>(c);
        // A column of width 0 is never shown but keeps its cells.
        view->setColumnHidden(column, widths[c] <= 0);
        if (widths[c] > 0)
            view->setColumnWidth(column, widths[c]);
    }
}

Listbox::Listbox(Window& owner) : Control(owner, new QTreeView(platform::ContentOf(owner))), impl_(std::make_unique<Impl>(*this)) {
    auto* view = static_cast<QTreeView*>(widget_);
    impl_->view = view;
    impl_->model = new ListModel(*impl_, view);
    impl_->delegate = new CellDelegate(*impl_, view);
    view->setModel(impl_->model);
    view->setItemDelegate(impl_->delegate);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar a sideways offset can never be undone, yet the view
    // makes one: a moment after a click it scrolls the pressed cell fully into view when it
    // reaches past the right edge, and the arrow keys scroll too. Every row would then start
    // cut off ("oltzmann Constant"), so the list stays at its left edge.
    QScrollBar* sideways = view->horizontalScrollBar();
    QObject::connect(sideways, &QScrollBar::valueChanged, Agent(), [sideways](int value) {
        if (value != 0)
            sideways->setValue(0);
    });
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::Fixed);
    view->header()->setSectionsMovable(false);
    view->header()->hide();

    view->viewport()->installEventFilter(Agent());
    view->installEventFilter(Agent());
    static_cast<platform::ControlAgent*>(Agent())->filter = [this](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::Resize) {
            impl_->ApplyColumnWidths();
            return false;
        }
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        if (watched != impl_->view->viewport())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !CellClick)
            return false;
        const QPoint at = mouse->position().toPoint();
        const QModelIndex index = impl_->view->indexAt(at);
        if (!index.isValid())
            return false;
        const QRect cell = impl_->view->visualRect(index);
        bool handled = false;
        Guarded([&] { handled = CellClick(*this, index.row(), index.column(), at.x() - cell.left(), at.y() - cell.top()); });
        // True: the handler took the click and the list does not select the row.
        return handled;
    };
    impl_->ApplyColumnWidths();
}

Listbox::~Listbox() = default;

Integer Listbox::ColumnCount() const { return impl_->columns; }

void Listbox::SetColumnCount(Integer count) {
    count = std::clamp<Integer>(count, 1, kMaxColumns);
    impl_->model->Reset([&] { impl_->columns = count; });
    impl_->ApplyColumnWidths();
}

void Listbox::SetColumnWidths(const std::string& widths) {
    impl_->widths = widths;
    impl_->ApplyColumnWidths();
}

void Listbox::SetHeading(Integer column, const std::string& text) {
    if (column < 0 || column >= kMaxColumns)
        return;
    if (impl_->headings.size() <= static_cast<std::size_t>(column))
        impl_->headings.resize(static_cast<std::size_t>(column) + 1);
    impl_->headings[static_cast<std::size_t>(column)] = text;
    impl_->model->HeadingChanged(static_cast<int>(column));
}

void Listbox::AddRow(const std::string& firstCell) {
    impl_->model->RowAdded([&] { impl_->rows.push_back({firstCell}); });
}

void Listbox::DeleteAllRows() {
    impl_->model->Reset([&] { impl_->rows.clear(); });
    // The rows added next start at the top; the view would keep the old offset otherwise.
    impl_->view->scrollToTop();
}

Integer Listbox::ListCount() const { return static_cast<Integer>(impl_->rows.size()); }

Integer Listbox::LastIndex() const { return ListCount() - 1; }

std::string Listbox::Cell(Integer row, Integer column) const {
    if (row < 0 || row >= ListCount() || column < 0)
        return std::string();
    const auto& cells = impl_->rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string();
}

void Listbox::SetCell(Integer row, Integer column, const std::string& text) {
    // Outside the rows nothing is written and nothing fails.
    if (row < 0 || row >= ListCount() || column < 0 || column >= kMaxCellColumn)
        return;
    auto& cells = impl_->rows[static_cast<std::size_t>(row)];
    if (cells.size() <= static_cast<std::size_t>(column))
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = text;
    if (column < impl_->columns)
        impl_->model->CellChanged(static_cast<int>(row), static_cast<int>(column));
}

Integer Listbox::ListIndex() const {
    const QModelIndexList selected = impl_->view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Listbox::SetListIndex(Integer row) {
    QItemSelectionModel* selection = impl_->view->selectionModel();
    if (row < 0 || row >= ListCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = impl_->model->index(static_cast<int>(row), 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    impl_->view->scrollTo(index);
}

void Listbox::Refresh() { impl_->view->viewport()->update(); }

void Listbox::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    const std::string& name = entry.name;
    if (name == "ColumnWidths" && value.IsText()) {
        SetColumnWidths(value.Text());
    } else if (name == "InitialValue" && value.IsText()) {
        // Rows by line, cells by tab.
        for (const std::string& line : SplitLines(value.Text())) {
            std::vector<std::string> cells;
            std::string cell;
            for (char c : line) {
                if (c == '\t') {
                    cells.push_back(cell);
                    cell.clear();
                } else {
                    cell += c;
                }
            }
            cells.push_back(cell);
            AddRow(cells[0]);
            for (std::size_t c = 1; c < cells.size(); ++c)
                SetCell(LastIndex(), static_cast<Integer>(c), cells[c]);
        }
    } else if (value.IsText()) {
        Control::Apply(entry);
    } else if (name == "ColumnCount") {
        SetColumnCount(value.Number());
    } else if (name == "HasHeading") {
        impl_->view->header()->setVisible(value.Number() != 0);
    } else if (name == "SelectionType") {
        impl_->view->setSelectionMode(value.Number() == 1 ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
    } else if (name == "ScrollBarVertical") {
        impl_->view->setVerticalScrollBarPolicy(value.Number() != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (name == "Border") {
        impl_->view->setFrameShape(value.Number() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    } else {
        Control::Apply(entry);
    }
    if (name == "Width" || name == "Height")
        impl_->ApplyColumnWidths();
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer(Window& owner) : Control(owner, nullptr) {
    timer_ = new QTimer(Agent());
    QObject::connect(timer_, &QTimer::timeout, Agent(), [this] {
        if (mode_ == 1)
            mode_ = 0;
        Guarded([this] {
            if (Action)
                Action(*this);
        });
    });
}

Timer::~Timer() = default;

Integer Timer::Period() const { return period_; }
Integer Timer::Mode() const { return mode_; }

void Timer::SetMode(Integer mode) {
    mode_ = std::clamp<Integer>(mode, 0, 2);
    Restart();
}

void Timer::Restart() {
    // Without a handler the timer does not run at all.
    if (!built_ || !Action || mode_ == 0) {
        timer_->stop();
        return;
    }
    timer_->setSingleShot(mode_ == 1);
    timer_->setInterval(ToInt(period_, 1, 1000000000));
    timer_->start();
}

void Timer::WindowBuilt() {
    built_ = true;
    Restart();
}

void Timer::Apply(const LayoutEntry& entry) {
    const LayoutValue& value = entry.value;
    if (entry.name == "Period" && !value.IsText()) {
        period_ = value.Number();
        Restart();
    } else if (entry.name == "Mode" && !value.IsText()) {
        SetMode(value.Number());
    } else {
        Control::Apply(entry);
    }
}
