#include "FocusKit/Classification/Category.h"

namespace focuskit::Categories {

const std::vector<Category> &all()
{
    static const std::vector<Category> categories = allCases<Category>();
    return categories;
}

} // namespace focuskit::Categories
