/*
 * Looks up the window property map: a missing key reads as 0, and removing a key returns the value
 * it held.
 */
#include "widgets/xpbutton/HostServices.h"

namespace widgets {

intptr_t HostServices::GetProp(const std::string& key) const {
    auto it = props_.find(key);
    return it == props_.end() ? 0 : it->second;
}

intptr_t HostServices::RemoveProp(const std::string& key) {
    auto it = props_.find(key);
    if (it == props_.end()) return 0;
    intptr_t v = it->second;
    props_.erase(it);
    return v;
}

}  // namespace widgets
