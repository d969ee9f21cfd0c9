// A tree view that shows the nodes of the platform's tree of the same name
// and reports a click on a node by the node's index (from 1, in order of
// adding).
#pragma once

#include <functional>
#include <string>

class QTreeWidget;
class QWidget;

namespace app {

QTreeWidget* make_tree_view(const std::string& name, QWidget* parent, std::function<void(int index)> clicked);

}  // namespace app
