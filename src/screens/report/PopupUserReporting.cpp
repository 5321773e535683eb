#include "screens/report/PopupUserReporting.h"

#include "platform/ports/IMailClient.h"
#include "platform/storage/Configuration.h"

void PopupUserReporting::FillUIElementsInfo()
{
    AddCommand(btnSend, {this, &PopupUserReporting::OnButtonSend});
    for (Button* choice : ComponentsUnder<Button>(subject)) {
        choice->Clicked.Subscribe(this, [this, choice] {
            savedValue = choice->Text();
            Q_EMIT savedValueChanged();
        });
    }
    connect(email, &Label::textChanged, this, [this] { lblEmail->SetColor(Qt::white); });
}

void PopupUserReporting::OnButtonSend()
{
    const QString address = email->Text().trimmed();
    if (!IMailClient::IsAddress(address)) {
        lblEmail->SetColor(Qt::red);
        return;
    }

    const IMailClient::Message message{
        .From = address,
        .To = Resolve<Configuration>().MailRecipient,
        .Subject = QString("Tavrin %1 [%2]").arg(savedValue.isEmpty() ? "Info" : savedValue, address),
        .Body = "From: " + address + '\n' + description->Text(),
    };
    // Sent off the frame, with the button held meanwhile: a send that waited on the server would freeze the whole game
    // for as long as the server took.
    btnSend->setEnabled(false);
    Resolve<IMailClient>().Send(message, {this, &PopupUserReporting::OnSent});
}

void PopupUserReporting::OnSent(bool isSent)
{
    btnSend->setEnabled(true);
    if (isSent)
        Close();
}

#include "moc_PopupUserReporting.cpp"
