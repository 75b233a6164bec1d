#pragma once
// What the skinned button took from its host framework and no other control
// needs: the properties of its window (string keys to integers, as the hover
// timer reads them back) and the change notification of its property store.
#include <cstdint>
#include <map>
#include <string>

namespace widgets {

class HostServices {
public:
    // --- window properties (as SetProp/GetProp) ---
    void SetProp(const std::string& key, intptr_t value) { props_[key] = value; }
    intptr_t GetProp(const std::string& key) const;  // 0 when absent
    bool HasProp(const std::string& key) const { return props_.count(key) != 0; }
    intptr_t RemoveProp(const std::string& key);     // returns the removed value (0 if none)

    // --- change notification of the property store: marks the stored state dirty ---
    void PropertyChanged(const std::string& key) {
        propertiesDirty_ = true;
        lastChanged_ = key;
    }
    bool PropertiesDirty() const { return propertiesDirty_; }
    const std::string& LastChangedProperty() const { return lastChanged_; }
    void ClearPropertiesDirty() { propertiesDirty_ = false; }

protected:
    HostServices() = default;
    ~HostServices() = default;

private:
    std::map<std::string, intptr_t> props_;
    bool propertiesDirty_ = false;
    std::string lastChanged_;
};

}  // namespace widgets
