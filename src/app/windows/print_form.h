// The print window "Print_Form" ("打印编辑"): its menus, the page picture
// with the header box, the preview sheet with its page buttons, and the two
// scroll bars. It follows its names in the platform records and calls the
// print handlers; it hides rather than closes.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace app {

QWidget* make_print_form(QWidget* owner);

// The names the window binds, for the owner to unbind when it goes.
const std::vector<std::string>& print_form_names();

}  // namespace app
