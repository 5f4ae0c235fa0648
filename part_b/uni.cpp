// The generated form comes first: its setupUi() parameter carries the name of the global below.
#include "ui_uni.h"

#include "part_b/uni.h"

#include "accessibility/accessible_question.h"
#include "controls/score_box.h"
#include "forms/erase.h"
#include "forms/invalid_answer_message.h"
#include "part_b/answer_key.h"
#include "scoring/score.h"
#include "scoring/whole_number.h"

TForma2 *Forma2 = nullptr;

TForma2::TForma2(QWidget *parent)
    : forms::FormWindow(parent), ui(std::make_unique<Ui::TForma2>()),
      cleared(new accessibility::Announcement(this))
{
    ui->setupUi(this);
    setUpFrame();
    describeAnswersForScreenReaders();

    connect(ui->button1, &QPushButton::clicked, this, &TForma2::button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForma2::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForma2::Button3Click);
}

TForma2::~TForma2() = default;

void TForma2::describeAnswersForScreenReaders()
{
    accessibility::describeTypedAnswer(ui->Edit1, *ui->Memo1, ui->Label2->text());
    accessibility::describeTypedAnswer(ui->Edit2, *ui->Memo2, ui->Label3->text());
    accessibility::nameGroup(ui->Question3, accessibility::questionText(*ui->Memo3));
}

void TForma2::button1Click()
{
    const part_b::AnswerSheet sheet{ui->Edit1->text().toStdU16String(),
                                    ui->Edit2->text().toStdU16String(),
                                    ui->RadioButton1->isChecked()};
    const std::optional<std::int32_t> correct = part_b::judge(sheet);
    if (!correct) {
        // Edit1 comes first in the tab order.
        QWidget *inError = scoring::isInError(sheet.heat) ? ui->Edit1 : ui->Edit2;
        forms::showInvalidAnswerMessage(this, inError);
        return;
    }
    CorrectCount += *correct;
    const scoring::Score score = scoring::makeScore(CorrectCount, part_b::questionCount);
    forms::showScore(scoreLine(), QString::fromStdString(score.scoreText),
                     QString::fromStdString(score.percentText));
}

forms::ScoreLine TForma2::scoreLine() const
{
    return {ui->Label4, ui->Edit3, ui->Edit4, ui->button1};
}

void TForma2::Button2Click()
{
    reset();
    cleared->say(accessibility::answersClearedText());
}

void TForma2::Button3Click()
{
    hide();
    reset();
}

void TForma2::layoutScaled()
{
    forms::placeBoxesOverBlanks(scoreLine(), part_b::questionCount);
}

void TForma2::closeRequested()
{
    Button3Click();
}

void TForma2::reset()
{
    ui->button1->setEnabled(true);
    forms::erase(*ui->Edit3);
    forms::erase(*ui->Edit4);
    ui->Label4->setVisible(false);
    CorrectCount = 0;
    ui->Edit3->setVisible(false);
    ui->Edit4->setVisible(false);
    forms::erase(*ui->Edit1);
    forms::erase(*ui->Edit2);
    ui->RadioButton1->setChecked(false);
    ui->RadioButton2->setChecked(false);
}
