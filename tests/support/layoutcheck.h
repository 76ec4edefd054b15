#pragma once

#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

namespace dunko::testing {

inline void expectTextFits(const QLabel& label) {
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = label.fontMetrics().boundingRect(label.rect(), flags, label.text());
    EXPECT_TRUE(needed.width() <= label.width() && needed.height() <= label.height())
        << '"' << label.text().toStdString() << "\" needs " << needed.width() << " x " << needed.height();
}

// Every label's text fits its box, and no visible control covers another, but for those named. A label's
// empty last row of pixels may lie under the control below it.
inline void expectNothingCutOrCovered(const QWidget& window, const QStringList& fannedOut = {}) {
    QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) { return !control->isVisible(); });
    ASSERT_FALSE(controls.isEmpty());
    while (!controls.isEmpty()) {
        const QWidget* lower = controls.takeFirst();
        QRect area = lower->geometry();
        EXPECT_TRUE(window.rect().contains(area)) << lower->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(lower)) {
            expectTextFits(*label);
            area.adjust(0, 0, 0, -1);
        }
        for (const QWidget* upper : controls) {
            if (!fannedOut.contains(lower->objectName()) || !fannedOut.contains(upper->objectName())) {
                EXPECT_FALSE(area.intersects(upper->geometry()))
                    << upper->objectName().toStdString() << " covers " << lower->objectName().toStdString();
            }
        }
    }
}

} // namespace dunko::testing
