// The controls of the window layer: what the child sees must not change
// with a control's enabled state, captions stay exactly as set, buttons
// answer Enter and Space.

#include "common/controls.h"
#include "support/harness.h"

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void disabledTextBoxKeepsItsColours()
    {
        QWidget window;
        rb::TextBox plain(&window), coloured(&window);
        coloured.setBackColor(QColor(255, 192, 128));
        coloured.setForeColor(QColor(0, 0, 255));
        for (rb::TextBox *box : {&plain, &coloured}) {
            const QColor base = box->palette().color(QPalette::Active, QPalette::Base);
            const QColor text = box->palette().color(QPalette::Active, QPalette::Text);
            box->setEnabled(false);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), base);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), text);
        }
        QCOMPARE(plain.palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
    }

    void labelKeepsItsCaptionLetterForLetter()
    {
        rb::Label label;
        const QString caption = QStringLiteral("  twee  blanken\r\n\r\n en een regel ");
        label.setCaption(caption);
        QCOMPARE(label.caption(), caption);
        QCOMPARE(rb::Label::displayText(caption), QStringLiteral("  twee  blanken\n\n en een regel "));
        // Rich text is never interpreted.
        label.setCaption(QStringLiteral("<b>5 < 7</b>"));
        QCOMPARE(label.caption(), QStringLiteral("<b>5 < 7</b>"));
    }

    void buttonAnswersEnterAndSpace()
    {
        QWidget window;
        rb::Button button(&window);
        int clicks = 0;
        connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Enter);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks, 3);
        button.setEnabled(false);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(clicks, 3);
    }

    void shapesAndLinesLetTheMouseThrough()
    {
        QWidget window;
        window.resize(200, 200);
        rb::Shape shape(&window);
        shape.setGeometry(0, 0, 100, 100);
        rb::Line line(&window);
        line.setPoints(0, 0, 1500, 1500);
        QCOMPARE(window.childAt(QPoint(50, 50)), nullptr);
        QCOMPARE(window.childAt(QPoint(10, 10)), nullptr);
    }
};

REKENBORD_TEST_MAIN(TestControls)
#include "tst_controls.moc"
