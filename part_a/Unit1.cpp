// The generated form comes first: its setupUi() parameter carries the name of the global below.
#include "ui_Unit1.h"

#include "part_a/Unit1.h"

#include "accessibility/accessible_question.h"
#include "accessibility/spoken_text.h"
#include "forms/erase.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : forms::TestWindow(part_a::questionCount, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setUpFrame();
    accessibility::nameAsSpoken(*this);
    describeAnswersForScreenReaders();

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::describeAnswersForScreenReaders()
{
    using accessibility::describeAnswer;
    using accessibility::describePicture;
    using accessibility::nameGroup;
    using accessibility::questionText;
    // A group of radio buttons is named by its question; its buttons then say only their own
    // captions, or a screen reader would say the question twice on entering the group.
    nameGroup(ui->RadioGroup1, questionText(*ui->Memo1));
    nameGroup(ui->RadioGroup2, questionText(*ui->Memo2));
    nameGroup(ui->RadioGroup3, questionText(*ui->Memo3));

    // Each instrument list is named after the instrument in its row of the question and says the
    // question's first line; the whole table is the question's own stop, next after list А.
    const QString matching = ui->Memo4->lines().value(0).simplified();
    describeAnswer(ui->ComboBox1, QStringLiteral("А) Спидометр"), matching);
    describeAnswer(ui->ComboBox2, QStringLiteral("Б) Мензурка"), matching);
    describeAnswer(ui->ComboBox3, QStringLiteral("В) Термометр"), matching);

    // Each list says which portrait it stands under and what that portrait shows, as a sighted
    // learner sees it while choosing.
    const QString portraits = questionText(*ui->Memo5) + QStringLiteral(". ");
    describeAnswer(ui->ComboBox4, QStringLiteral("Левый портрет"),
                   portraits + ui->Image2->accessibleDescription());
    describeAnswer(ui->ComboBox5, QStringLiteral("Средний портрет"),
                   portraits + ui->Image3->accessibleDescription());
    describeAnswer(ui->ComboBox6, QStringLiteral("Правый портрет"),
                   portraits + ui->Image4->accessibleDescription());

    for (QCheckBox *box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4})
        describeAnswer(box, {}, questionText(*ui->Memo6));
    for (QCheckBox *box : {ui->CheckBox5, ui->CheckBox6})
        describeAnswer(box, {}, questionText(*ui->Memo7));

    accessibility::describeTypedAnswer(ui->Edit1, *ui->Memo8, ui->Label4->text());

    nameGroup(ui->Question9, questionText(*ui->Memo9));
    for (controls::RadioButton *button :
         {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4})
        button->setAccessibleName(QStringLiteral("График ") + button->text());

    // A question with a picture describes the picture at its own focus stop.
    describePicture(ui->Memo3, {ui->Image1});
    describePicture(ui->Memo5, {ui->Image2, ui->Image3, ui->Image4});
    describePicture(ui->Memo9, {ui->Image5});
}

part_a::AnswerSheet TForm1::answers() const
{
    part_a::AnswerSheet sheet;
    sheet.state = ui->RadioGroup1->itemIndex();
    sheet.kineticEnergy = ui->RadioGroup2->itemIndex();
    sheet.ammeter = ui->RadioGroup3->itemIndex();
    sheet.instruments = {ui->ComboBox1->currentIndex(), ui->ComboBox2->currentIndex(),
                         ui->ComboBox3->currentIndex()};
    sheet.portraits = {ui->ComboBox4->currentIndex(), ui->ComboBox5->currentIndex(),
                       ui->ComboBox6->currentIndex()};
    sheet.dielectrics = {ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked(),
                         ui->CheckBox3->isChecked(), ui->CheckBox4->isChecked()};
    sheet.energyChanges = {ui->CheckBox5->isChecked(), ui->CheckBox6->isChecked()};
    sheet.tension = ui->Edit1->text().toStdU16String();
    sheet.graphs = {ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked(),
                    ui->RadioButton3->isChecked(), ui->RadioButton4->isChecked()};
    return sheet;
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    check();
}

void TForm1::Button2Click()
{
    backToMenu();
}

void TForm1::Button3Click()
{
    startAgain();
}

TForm1::Judgement TForm1::judgeAnswers() const
{
    const auto verdict = part_a::judge(answers());
    if (std::holds_alternative<part_a::TypedAnswer>(verdict))
        return ui->Edit1;
    return std::get<std::int32_t>(verdict);
}

forms::ScoreLine TForm1::scoreLine() const
{
    return {ui->Label6, ui->Edit2, ui->Edit3, ui->Button1};
}

void TForm1::clearAnswers()
{
    for (QCheckBox *box :
         {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5, ui->CheckBox6})
        box->setChecked(false);
    // A list holding free text has no chosen item; its text is left as the learner typed it.
    for (QComboBox *list : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4,
                            ui->ComboBox5, ui->ComboBox6}) {
        if (list->currentIndex() != -1)
            list->setCurrentIndex(-1);
    }
    for (controls::RadioButton *button :
         {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4})
        button->setChecked(false);
    for (controls::RadioGroup *group : {ui->RadioGroup1, ui->RadioGroup2, ui->RadioGroup3})
        group->setItemIndex(-1);
    forms::erase(*ui->Edit1);
}
