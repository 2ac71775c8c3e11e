// The controls of the window layer: what the child sees must not change
// with a control's enabled state, captions stay exactly as set, buttons
// answer Enter and Space.
//
// What keeps the windows quick to show: every picture is built in as ready
// pixels that are exactly its PNG file, a picture that starts hidden is
// decoded only when it is shown, push buttons draw their raised and sunken
// edges pixel for pixel, and the design fonts resolve to the installed
// family that draws them.

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "support/childinput.h"
#include "support/drills.h"
#include "support/harness.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QTextBlock>
#include <QFontDatabase>

using namespace rbtest;

namespace {
bool decoded(const QString &path)
{
    return rb::pictureDecoded(path);
}
} // namespace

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

    void multiLineBoxKeepsItsTextAndCentresItsLines()
    {
        QWidget window;
        window.resize(300, 300);
        auto *box = new rb::MultiLineTextBox(&window);
        box->setGeometry(10, 10, 129, 200);
        box->setTextAlignment(Qt::AlignHCenter);
        const QString text = QStringLiteral(" Start.\r\n\r\n Vul de oefeningen in  \r\nof stop. ");
        box->setText(text);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->toPlainText(), QStringLiteral(" Start.\n\n Vul de oefeningen in  \nof stop. "));
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // A long line wraps within the width: no scroll bar, nothing hidden to the right.
        box->setText(QStringLiteral("een heel lange regel die niet in het vak past en dus moet afbreken"));
        window.show();
        QVERIFY(box->document()->documentLayout()->documentSize().width() <= box->viewport()->width() + 1);
        // What the child types comes back with CR LF between the lines.
        box->setText(QString());
        box->setFocus();
        type(box, QStringLiteral("ab"));
        key(box, Qt::Key_Return);
        type(box, QStringLiteral("c"));
        QCOMPARE(box->text(), QStringLiteral("ab\r\nc"));
        // Disabled, it keeps its colours.
        box->setBackColor(QColor(0, 128, 128));
        box->setForeColor(Qt::white);
        box->setEnabled(false);
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 128, 128));
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    }

    void labelCanKeepLongWordsWhole()
    {
        // A word wider than the label: broken anywhere by default, on a line
        // of its own, centred and clipped at both edges when kept whole.
        rb::Label label;
        label.resize(160, 120);
        label.setFont(rb::designFont(QStringLiteral("Arial"), 21.75, true));
        label.setBackColor(QColor(0, 0, 128));
        label.setForeColor(QColor(255, 255, 255));
        label.setAlignment(Qt::AlignHCenter);
        label.setCaption(QStringLiteral(" 9 x 9 = 81 ") + QStringLiteral(" ") + QString(30, QLatin1Char('_')));
        QVERIFY(!label.wholeWords());
        QVERIFY(!rbtest::showsClosingRule(&label));
        label.setWholeWords(true);
        QVERIFY(rbtest::showsClosingRule(&label));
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

    void aHiddenPictureIsDecodedWhenShown()
    {
        QWidget window;
        window.resize(300, 300);
        auto *p = new rb::Picture(&window);
        p->setGeometry(0, 0, 168, 174);
        p->hide();
        p->setPicture("Imgzon", "Imgzon");
        window.show();
        window.grab();
        QVERIFY(!decoded("Imgzon/Imgzon"));
        p->show();
        const QImage shown = window.grab().toImage();
        QVERIFY(decoded("Imgzon/Imgzon"));
        QCOMPARE(p->picture().size(), QSize(168, 174));
        // Drawn as an eagerly set picture is.
        auto *q = new rb::Picture(&window);
        q->setGeometry(0, 0, 168, 174);
        q->setPicture(rb::picture("Imgzon", "Imgzon"));
        q->show();
        p->hide();
        QCOMPARE(window.grab().toImage(), shown);
        // Asking for it decodes it too.
        auto *r = new rb::Picture(&window);
        r->setPicture("imgvelm", "imgvelmgroot");
        QVERIFY(!decoded("imgvelm/imgvelmgroot"));
        QCOMPARE(r->picture().size(), QSize(150, 82));
    }

    void aMissingPictureIsReportedAtOnce()
    {
        rb::Picture p;
        p.setPicture("Imgzon", "bestaatniet");
        QVERIFY(rb::missingPictures().contains("Imgzon/bestaatniet"));
        QVERIFY(p.picture().isNull());
        rb::missingPictureList().removeAll("Imgzon/bestaatniet");
    }

    void theFirstBoardDecodesOnlyTheCyclePictureItShows()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        QApplication::processEvents();
        board.grab();
        QVERIFY(decoded("imgwissel/imgmeisje"));
        for (const char *hidden : {"imgwit", "imgchinees", "imgkleur2", "imgkleur3"})
            QVERIFY2(!decoded(QStringLiteral("imgwissel/%1").arg(hidden)), hidden);
        click(ctl(&board, "imgmeisje"));
        board.grab();
        QVERIFY(decoded("imgwissel/imgwit"));
    }

    // A hidden window lets go of the pictures only it shows, and looks the
    // same when it comes back.
    void aHiddenWindowLetsGoOfItsPictures()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        QApplication::processEvents();
        // What the pictures look like (the rest of the board changes with
        // the hover texts, and the focus stays on the button clicked).
        const QStringList pictures{"imgbord", "imgmeisje", "cmdbrug"};
        auto look = [&] {
            board.grab();
            QList<QImage> images;
            for (const QString &name : pictures)
                images << ctl(&board, name)->grab().toImage();
            return images;
        };
        const QList<QImage> before = look();
        QVERIFY(decoded("imgwissel/imgmeisje"));
        QVERIFY(decoded("imgbord/imgbord"));

        click(ctl(&board, "cmdsplits"));
        QApplication::processEvents();
        QVERIFY(!board.isVisible());
        QVERIFY(!decoded("imgwissel/imgmeisje"));
        QVERIFY(!decoded("imgbord/imgbord"));
        QVERIFY(decoded("imgstop/imgstop")); // the exercise shows STOP too: kept

        rb::Form *exercise = f.program().existing(QStringLiteral("frmsplits"));
        QVERIFY(exercise && exercise->isVisible());
        click(stopButton(exercise));
        QApplication::processEvents();
        QVERIFY(board.isVisible());
        const QList<QImage> after = look();
        QCOMPARE(after, before);
        QVERIFY(decoded("imgwissel/imgmeisje"));
    }

    void buttonEdges_data()
    {
        QTest::addColumn<bool>("down");
        QTest::newRow("raised") << false;
        QTest::newRow("sunken") << true;
    }
    void buttonEdges()
    {
        QFETCH(bool, down);
        rb::Button b;
        b.setGeometry(0, 0, 40, 30);
        b.setGraphical(true);
        b.setBackColor(QColor(128, 0, 0));
        b.setDown(down);
        const QImage img = b.grab().toImage();
        const QColor white(255, 255, 255), midLight(227, 227, 227), shadow(160, 160, 160), dark(64, 64, 64);
        auto at = [&](int x, int y) { return img.pixelColor(x, y); };
        // Outer edge: light above and left, dark below and right (the other
        // way round when pressed); the inner edge one pixel in.
        QCOMPARE(at(0, 0), down ? shadow : white);
        QCOMPARE(at(38, 0), down ? shadow : white);
        QCOMPARE(at(0, 28), down ? shadow : white);
        QCOMPARE(at(39, 0), down ? white : dark);
        QCOMPARE(at(0, 29), down ? white : dark);
        QCOMPARE(at(39, 29), down ? white : dark);
        QCOMPARE(at(1, 1), down ? dark : midLight);
        QCOMPARE(at(37, 1), down ? dark : midLight);
        QCOMPARE(at(38, 1), down ? midLight : shadow);
        QCOMPARE(at(1, 28), down ? midLight : shadow);
        QCOMPARE(at(20, 15), QColor(128, 0, 0));
    }

    void designFontsAreDrawnWithAnInstalledFamily_data()
    {
        QTest::addColumn<QString>("design");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
    }
    void designFontsAreDrawnWithAnInstalledFamily()
    {
        QFETCH(QString, design);
        const QFont f = rb::designFont(design, 13.5, true);
        QVERIFY2(QFontDatabase::families().contains(f.family()), qPrintable(f.family()));
        QCOMPARE(QFontInfo(f).family(), f.family());
        QCOMPARE(f.pixelSize(), 18);
        QVERIFY(f.bold());
    }

    // Last: it decodes every picture.
    void everyPictureIsBuiltInAsItsOwnPixels()
    {
        QStringList pictures;
        QDirIterator it(":/", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(":/qt-project.org"))
                pictures << file.mid(2, file.size() - 6);
        }
        QVERIFY(pictures.size() > 50);
        for (const QString &path : std::as_const(pictures)) {
            QVERIFY2(QFile::exists(":/pixels/" + path + ".px"), qPrintable(path));
            const QImage png = QImage(":/" + path + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(rb::picture(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == png,
                     qPrintable(path));
        }
        QCOMPARE(rb::missingPictures(), QStringList());
    }
};

REKENBORD_TEST_MAIN(TestControls)
#include "tst_controls.moc"
