// The floor: a bare Qt Widgets program showing a window like the Conversions window (two
// pop-ups, an entry, a three-column list of the first category's 21 rows, a label, a menu
// bar with the program's menus) and ending after its first paint.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTreeView>

#include "bench/probe_support.h"

int main(int argc, char** argv) {
    bench::FirstPaintApplication app(argc, argv, QStringLiteral("Conversions"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Conversions"));
    QMenuBar* bar = window.menuBar();
    const char* menus[][9] = {
        {"File", "Close", "Quit", nullptr},
        {"Edit", "Undo", "Cut", "Copy", "Paste", "Clear", "Select All", "Preferences...", nullptr},
        {"Windows", "Conversions", "Constants", "Wire Gauge", "Sheet Gauge", "Basis Weight",
         "Fractions", "Solids", "Thermal Noise"},
        {"Help", "Dimensa Help", "About Dimensa", "Check for Latest Version", "Go to Website", nullptr},
    };
    for (const auto& items : menus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(items[0]));
        for (int i = 1; i < 9 && items[i]; ++i)
            menu->addAction(QString::fromLatin1(items[i]));
    }

    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    window.resize(600, 300 + bar->sizeHint().height());

    auto* entry = new QLineEdit(QStringLiteral("1.00"), content);
    entry->setGeometry(11, 8, 100, 22);
    auto* units = new QComboBox(content);
    units->setGeometry(120, 9, 200, 20);
    auto* categories = new QComboBox(content);
    categories->setGeometry(336, 9, 230, 20);
    for (int i = 0; i < 49; ++i)
        categories->addItem(QStringLiteral("Category %1").arg(i));

    auto* model = new QStandardItemModel(0, 3, content);
    for (int i = 0; i < 21; ++i) {
        const QString name = QStringLiteral("unit number %1").arg(i);
        model->appendRow({new QStandardItem(QString::number(1.0 / (i + 1), 'g', 6)),
                          new QStandardItem(name), new QStandardItem(QString::number(i))});
        units->addItem(name);
    }
    auto* list = new QTreeView(content);
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->hide();
    list->setGeometry(0, 35, 600, 245);
    list->setColumnWidth(0, 240);
    list->setColumnWidth(1, 360);
    list->setColumnHidden(2, true);

    auto* label = new QLabel(QStringLiteral("1650 units in 51 categories"), content);
    label->setGeometry(6, 280, 400, 20);

    window.show();
    return app.exec();
}
