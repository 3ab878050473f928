#pragma once

#include "Classes/ui/PopupWindow.h"
#include "engine/widgets/TableView.h"

/// Hears what the player chose in the list of profiles. The list closes after each of these.
class CCProfileSelectorListener {
public:
    virtual ~CCProfileSelectorListener() = default;

    virtual void editProfile(const std::string& name) = 0;
    virtual void createNewProfile() = 0;
    virtual void setDefaultProfile(const std::string& name) = 0;
};

/// The window that lists the stored profiles: a row chooses one, its pencil edits it.
class CCProfileSelector final : public PopupWindow, private engine::TableSource {
public:
    static CCProfileSelector* create(CCProfileSelectorListener* listener) {
        return engine::make<CCProfileSelector>(listener);
    }
    explicit CCProfileSelector(CCProfileSelectorListener* listener);

    void doAction(SpriteButton* button) override;

private:
    class CCProfileItem;

    void addTable();

    int numberOfRows() const override { return static_cast<int>(_names.size()); }
    engine::Size rowSize() const override;
    engine::TableCell* cellForRow(int row, engine::TableCell* recycled) override;
    void cellTouched(engine::TableCell& cell, const engine::Touch& touch) override;

    std::vector<std::string> _names;
    engine::Weak<CCProfileSelectorListener> _listener;
};
