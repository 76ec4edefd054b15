#pragma once

#include "cards/cardpictures.h"
#include "platform/imagecontrol.h"
#include "support/dealscript.h"
#include "support/fakeclock.h"
#include "support/fakedialogs.h"
#include "support/qtprinting.h"
#include "support/scriptedgenerator.h"
#include "support/workfolder.h"
#include "table/bordet.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dunko::testing {

// The table window with our own clock, generator and answers, in a working folder of its own.
class TableWindow : public ::testing::Test {
protected:
    void open() {
        bordet = std::make_unique<Bordet>(TableServices{generator, clock, dialogs, pictures()});
        bordet->Form_Load();
        bordet->show();
    }
    void openWithLayout(const TableCards& table) {
        generator.script(dealScript(table));
        open();
        ASSERT_EQ(bordet->state().TableCard, table);
    }

    static const CardPictures& pictures() {
        static const CardPictures store;
        return store;
    }

    template <typename Control>
    Control* find(const char* name) const {
        return bordet->control<Control>(name);
    }
    ImageControl* position(int p) const {
        return bordet->findChild<ImageControl*>(QStringLiteral("Image2(%1)").arg(p));
    }
    void clickPosition(int p) { QTest::mouseClick(position(p), Qt::LeftButton, {}, QPoint(10, 10)); }
    void clickButton(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    bool shown(const char* name) const { return find<QWidget>(name)->isVisible(); }

    WorkFolder folder;
    ScriptedGenerator generator;
    FakeClock clock;
    FakeDialogs dialogs;
    std::unique_ptr<Bordet> bordet;
};

} // namespace dunko::testing
