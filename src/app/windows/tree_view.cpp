/*
 * Makes a header-less tree widget that mirrors the platform tree of the same name. Each time that
 * tree is updated, the widget is rebuilt from the full node list and fully expanded. A click
 * reports the node's position in that list, counted from 1. When the widget is destroyed, the name
 * is unbound so no further updates reach it.
 */
#include "app/windows/tree_view.h"

#include <QTreeWidget>
#include <map>

#include "platform/ui.h"

namespace app {

QTreeWidget* make_tree_view(const std::string& name, QWidget* parent, std::function<void(int index)> clicked) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(QString::fromStdString(name));
  tree->setHeaderHidden(true);
  // The callback gets the whole node list each time, so the tree is cleared and rebuilt rather
  // than patched.
  platform::bind_tree(name, [tree](const std::vector<platform::tree_node>& nodes) {
    tree->clear();
    std::map<std::string, QTreeWidgetItem*> by_key;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const auto& node = nodes[i];
      auto parent_item = by_key.find(node.parent_key);
      // A node whose parent key is not yet in the map goes at the top level. That covers a parent
      // listed later, an unknown key, or no parent at all. Nodes must therefore come after their
      // parents to nest.
      auto* item = parent_item == by_key.end() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parent_item->second);
      item->setText(0, QString::fromStdString(node.text));
      // Stores the node's position plus one, so the first node reports 1 and the third reports 3.
      item->setData(0, Qt::UserRole, int(i + 1));
      // A repeated key replaces the earlier entry, so later children attach to the most recent
      // node with that key.
      by_key[node.key] = item;
    }
    tree->expandAll();
  });
  QObject::connect(tree, &QTreeWidget::itemClicked, [clicked](QTreeWidgetItem* item, int) {
    clicked(item->data(0, Qt::UserRole).toInt());
  });
  // Unbinding on destruction keeps the binding from calling into a tree that no longer exists.
  QObject::connect(tree, &QObject::destroyed, [name] { platform::bind_tree(name, nullptr); });
  return tree;
}

}  // namespace app
