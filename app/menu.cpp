// The generated form comes first: its setupUi() parameter carries the name of the global below.
#include "ui_menu.h"

#include "app/menu.h"

#include "accessibility/spoken_text.h"
#include "forms/name_prompt.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

#include <QCoreApplication>

Tforma *forma = nullptr;

Tforma::Tforma(QWidget *parent) : forms::FormWindow(parent), ui(std::make_unique<Ui::Tforma>())
{
    ui->setupUi(this);
    setUpFrame();
    accessibility::nameAsSpoken(*this);
    // Both open buttons read "Пройти"; a screen reader also says which part each one opens, as
    // the part's heading is said.
    ui->Button1->setAccessibleName(ui->Button1->text() + QLatin1Char(' ') +
                                   ui->Label3->accessibleName());
    ui->Button2->setAccessibleName(ui->Button2->text() + QLatin1Char(' ') +
                                   ui->Label4->accessibleName());
    connect(ui->Button1, &QPushButton::clicked, this, &Tforma::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &Tforma::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &Tforma::Button3Click);
    FormCreate();
}

Tforma::~Tforma() = default;

void Tforma::FormCreate()
{
    UserName = forms::NamePrompt::ask(QStringLiteral("Внимание"),
                                      QStringLiteral("Введите Ваше имя"), QStringLiteral("Ульвир"));
    ui->Label1->setText(QStringLiteral("Привет ") + UserName + QLatin1Char('.'));
    // A screen reader says the greeting with the window's title as the menu opens.
    setAccessibleDescription(ui->Label1->text());
    ui->Memo1->setVisible(true);
}

void Tforma::Button1Click()
{
    Form1->showAndActivate();
}

void Tforma::Button2Click()
{
    Forma2->showAndActivate();
}

void Tforma::Button3Click()
{
    // Leaves the event loop once this handler has returned; the test windows go with the program.
    QCoreApplication::exit(0);
}

void Tforma::closeRequested()
{
    Button3Click();
}
