/*
 * Provides a line edit that filters its text through a validator on each change and reports left
 * clicks with a signal.
 */
#include "platform/namebox.h"

#include "platform/codepage1252.h"

#include <QList>
#include <QMouseEvent>
#include <QValidator>

namespace dunko {
namespace {

// Drops what cannot be stored instead of refusing the whole input, so a pasted name keeps its good
// characters.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Counts the cursor in UTF-16 units, as Qt does, so it stays beside the same character after
    // others are dropped. With "a", an emoji and "b" and the cursor at 4, the emoji takes two
    // units and is dropped, leaving "ab" and the cursor at 2.
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCursor = 0;
        int unit = 0;
        for (const char32_t codePoint : input.toUcs4()) {
            const int units = QChar::requiresSurrogates(codePoint) ? 2 : 1;
            if (cp1252::isNameCharacter(codePoint)) {
                kept.append(QChar(static_cast<char16_t>(codePoint)));
                keptBeforeCursor += unit < pos ? 1 : 0;
            }
            unit += units;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

} // namespace

NameBox::NameBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(maximumLength);
    setValidator(new NameValidator(this));
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class finishes its own cursor and selection handling before listeners hear of the
    // click.
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit click();
    }
}

} // namespace dunko
