#include "results/namebox.h"

#include "platform/codepage1252.h"
#include "results/resultrecord.h"

#include <QMouseEvent>
#include <QValidator>

namespace dunko {
namespace {

// Each half of a surrogate pair is outside the code page, so the pair goes whole.
QString nameCharactersOf(QString text) {
    return text.removeIf([](QChar unit) { return !isNameCharacter(unit.unicode()); });
}

// Drops what cannot be stored instead of refusing the whole input, so a pasted name keeps its good
// characters.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override {
        cursor = static_cast<int>(nameCharactersOf(input.left(cursor)).size());
        input = nameCharactersOf(input);
        return Acceptable;
    }
};

} // namespace

bool isNameCharacter(char32_t codePoint) {
    return QChar::category(codePoint) != QChar::Other_Control && cp1252::fromCodePoint(codePoint).has_value();
}

NameBox::NameBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(nameWidth);
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's menu is in English
    setValidator(new NameValidator(this));
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace dunko
