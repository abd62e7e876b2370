// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window start-up benchmark: a plain Qt 6 main window with the widgets the
// program's main window has (five menus with entries, a toolbar of 16 buttons, a tree of 40
// lists, a table of 100 rows and 16 columns over its model, a status bar), built the same
// way as the program and started the same way. What it needs to map its window is what Qt
// itself needs for such a window; bench/window_startup.sh compares the program against it.
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 16;
constexpr int kLists = 40;

class FloorModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) {
            return {};
        }
        return index.column() == 0 ? QString::number(index.row())
                                   : QStringLiteral("%1.500000").arg(140 + index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        return QStringLiteral("Column %1").arg(section);
    }
};

void AddMenus(QMainWindow& window, QToolBar& toolbar) {
    for (const char* name : {"&File", "&Edit", "&View", "&Clone", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(name));
        for (int i = 0; i < 8; ++i) {
            QAction* entry = menu->addAction(QStringLiteral("Entry &%1").arg(i));
            if (toolbar.actions().size() < 16) {
                toolbar.addAction(entry);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Startup floor"));
    auto* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    AddMenus(window, *toolbar);

    auto* splitter = new QSplitter(&window);
    auto* tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Radio")});
    for (int i = 0; i < kLists; ++i) {
        new QTreeWidgetItem(root, {QStringLiteral("List %1").arg(i)});
    }
    tree->expandAll();
    auto* table = new QTableView(splitter);
    auto* model = new FloorModel;
    model->setParent(table);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    window.setCentralWidget(splitter);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    window.resize(840, 500);
    window.show();
    return QApplication::exec();
}
