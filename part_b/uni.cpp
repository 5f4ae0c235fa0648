// The generated form comes first: its setupUi() parameter carries the name of the global below.
#include "ui_uni.h"

#include "part_b/uni.h"

#include "accessibility/accessible_question.h"
#include "accessibility/spoken_text.h"
#include "forms/erase.h"
#include "part_b/answer_key.h"

TForma2 *Forma2 = nullptr;

TForma2::TForma2(QWidget *parent)
    : forms::TestWindow(part_b::questionCount, parent), ui(std::make_unique<Ui::TForma2>())
{
    // Creates the controls behind ui; the describing and connecting steps below reach through
    // those pointers, so this has to run first.
    ui->setupUi(this);
    setUpFrame();
    accessibility::nameAsSpoken(*this);
    describeAnswersForScreenReaders();

    connect(ui->button1, &QPushButton::clicked, this, &TForma2::button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForma2::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForma2::Button3Click);
}

// Defined here because destroying the unique_ptr needs the complete Ui::TForma2, which the header
// only forward-declares.
TForma2::~TForma2() = default;

void TForma2::describeAnswersForScreenReaders()
{
    accessibility::describeTypedAnswer(ui->Edit1, *ui->Memo1, ui->Label2->text());
    accessibility::describeTypedAnswer(ui->Edit2, *ui->Memo2, ui->Label3->text());
    accessibility::nameGroup(ui->Question3, accessibility::questionText(*ui->Memo3));
}

void TForma2::button1Click()
{
    check();
}

void TForma2::Button2Click()
{
    startAgain();
}

void TForma2::Button3Click()
{
    backToMenu();
}

TForma2::Judgement TForma2::judgeAnswers() const
{
    // Filled by position, so the order must stay that of AnswerSheet's fields: heat, voltage, yes.
    // Swapping the two texts would still compile, but each would be marked against the other's
    // key.
    const part_b::AnswerSheet sheet{ui->Edit1->text().toStdU16String(),
                                    ui->Edit2->text().toStdU16String(),
                                    ui->RadioButton1->isChecked()};
    const auto verdict = part_b::judge(sheet);
    // The variant holds either a typed answer, mapped here to the box it was read from, or the
    // count, so the std::get below cannot throw.
    if (const auto *inError = std::get_if<part_b::TypedAnswer>(&verdict))
        return *inError == part_b::TypedAnswer::Heat ? ui->Edit1 : ui->Edit2;
    return std::get<std::int32_t>(verdict);
}

forms::ScoreLine TForma2::scoreLine() const
{
    return {ui->Label4, ui->Edit3, ui->Edit4, ui->button1};
}

void TForma2::clearAnswers()
{
    forms::erase(*ui->Edit1);
    forms::erase(*ui->Edit2);
    ui->RadioButton1->setChecked(false);
    ui->RadioButton2->setChecked(false);
}
