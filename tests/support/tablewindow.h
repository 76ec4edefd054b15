/*
 * Runs a real Bordet on scripted draws, a standing clock and prepared answers, and reads the
 * result back from its widgets. A test prepares script, clock or result file first and then calls
 * open(), because loading the form already deals and reads the file. `bordet` is null until then,
 * so lookups and clicks have to come after it.
 */
#pragma once

#include "cards/cardpictures.h"
#include "platform/imagecontrol.h"
#include "support/dealscript.h"
#include "support/fakeclock.h"
#include "support/fakedialogs.h"
#include "support/listlines.h"
#include "support/qtprinting.h"
#include "support/scriptedgenerator.h"
#include "support/workfolder.h"
#include "table/bordet.h"

#include <QLabel>
#include <QLineEdit>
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
    // The table must hold the same cards as orderedLayout(), since dealScript() looks up each
    // wanted card there. The assertion proves that the script really dealt it.
    void openWithLayout(const TableCards& table) {
        generator.script(dealScript(table));
        open();
        ASSERT_EQ(layout(), table);
    }

    static const CardPictures& pictures() {
        // Made at the first call, as pixmaps need a QApplication, and shared by the tests;
        // layout() compares its pictures by address.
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
    // The cards as the player sees them; -1 where a position shows a picture that is not the store's own.
    TableCards layout() const {
        TableCards cards{};
        for (int p = 1; p <= cardCount; ++p) {
            // Tries the cards from cardCount down to 0, where a gap matches by its null picture,
            // and falls to -1 if none fits. Entry 0 stays 0 as in tableOf(), so whole tables can
            // be compared.
            cards[p] = cardCount;
            while (cards[p] >= 0 && pictures().picture(cards[p]) != position(p)->picture()) {
                --cards[p];
            }
        }
        return cards;
    }
    SortedListBox* list() const { return find<SortedListBox>("List1"); }
    int lineCount() const { return list()->lines().rowCount(); }
    QString selectedLine() const { return lineText(*list(), list()->selectedIndex()); }
    QLineEdit* nameBox() const { return find<QLineEdit>("Text1"); }

    void clickPosition(int p) { QTest::mouseClick(position(p), Qt::LeftButton, {}, QPoint(10, 10)); }
    void clickButton(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    bool shown(const char* name) const { return find<QWidget>(name)->isVisible(); }

    WorkFolder folder;
    ScriptedGenerator generator;
    FakeClock clock;
    FakeDialogs dialogs;
    // Declared last and so destroyed first, while the services given to it and the working folder
    // still exist.
    std::unique_ptr<Bordet> bordet;
};

} // namespace dunko::testing
