#pragma once

#include "engine/widgets/TableView.h"

#include <functional>

/// The scrolling list of the client's friends: each one's picture, name, presence and invitation.
class FriendsTable final : public engine::Node, private engine::TableSource {
public:
    using Callback = std::function<void(int friendIndex)>;

    /// It is placed by its lower-left corner.
    static FriendsTable* create(Callback onTouched) { return engine::make<FriendsTable>(std::move(onTouched)); }
    explicit FriendsTable(Callback onTouched);

    /// Shows the friends as they are now, without scrolling.
    void reload() { _table->reloadData(); }

protected:
    /// Friends come and go while the list is covered.
    void onEnter() override { reload(); }

private:
    int numberOfRows() const override;
    engine::Size rowSize() const override;
    engine::TableCell* cellForRow(int row, engine::TableCell* recycled) override;
    void cellTouched(engine::TableCell& cell, const engine::Touch&) override { _onTouched(cell.getRow()); }

    Callback _onTouched;
    engine::TableView* _table;
};
