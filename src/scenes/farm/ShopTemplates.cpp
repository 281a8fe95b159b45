/*
 * Joins the templates for land, decorations and producers into one list and looks them up by name.
 * If two shared a name, the first in that order would be found.
 */
#include "scenes/farm/ShopTemplates.h"

#include "scenes/farm/Decorations.h"
#include "scenes/farm/Plots.h"
#include "scenes/farm/Producers.h"

namespace {

std::vector<Template> AllShopTemplates() {
    std::vector<Template> all;
    const auto add = [&all](const std::vector<Template>& family) {
        all.insert(all.end(), family.begin(), family.end());
    };
    add({LandTemplate()});
    add(DecorationTemplates());
    add(ProducerTemplates());
    return all;
}

}  // namespace

Template FindShopTemplate(const std::string& name) {
    // Built on the first call and then kept, so later lookups just search.
    static const std::vector<Template> all = AllShopTemplates();
    const auto found = std::ranges::find(all, name, &Template::Name);
    return found == all.end() ? Template{} : *found;
}
