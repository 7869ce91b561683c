# Tool tips and the style-sheet state table
list(APPEND QUILLON_SOURCES
    src/Widgets/ToolTip.h
    src/Widgets/ToolTip.cpp
    src/Widgets/MultiStateText.h
    src/Widgets/MultiStateText.cpp
)

# Maximise and full-screen geometry, and the base widgets of frameless windows
list(APPEND QUILLON_SOURCES
    src/Widgets/WidgetSizeFactory.h
    src/Widgets/WidgetSizeFactory.cpp
    src/Widgets/Widget.h
    src/Widgets/Widget.cpp
    src/Widgets/Frame.h
    src/Widgets/Frame.cpp
    src/Widgets/CoverWidget.h
    src/Widgets/CoverWidget.cpp
    src/Widgets/FullScreenWidget.h
    src/Widgets/FullScreenWidget.cpp
)

# The QR-code encoder and the widget that shows its symbol
list(APPEND QUILLON_SOURCES
    src/Widgets/QtQrEncode.h
    src/Widgets/QtQrEncode.cpp
    src/Widgets/QRWidget.h
    src/Widgets/QRWidget.cpp
)

# Password strength bar and the small display widgets
list(APPEND QUILLON_SOURCES
    src/Widgets/PasswordStrengtrhWidget.h
    src/Widgets/PasswordStrengtrhWidget.cpp
    src/Widgets/WidgetComboBox.h
    src/Widgets/WidgetComboBox.cpp
    src/Widgets/DisplayWidget.h
    src/Widgets/DisplayWidget.cpp
    src/Widgets/ScrollArea.h
    src/Widgets/ScrollArea.cpp
    src/Widgets/MenuStyleWidget.h
    src/Widgets/MenuStyleWidget.cpp
)
