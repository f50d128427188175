; The Windows installer: the program, help.chm beside it (the 帮助 link opens it from the program's folder) and
; the licences in one folder under Program Files, for every user of the machine; a Start-menu shortcut that
; starts the program in that folder; the uninstaller and the entry in the list of installed programs. /S
; installs silently, and the uninstaller's /S removes silently what was installed.
; Built by app/CMakeLists.txt, with the files the zip holds:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DEXE=Zolt计算器.exe -DSTAGE=<folder holding the files>
;            -DFILES=<header defining ZOLT_INSTALL_FILES and ZOLT_REMOVE_FILES> -DOUTFILE=<setup.exe> installer.nsi
Unicode true
; The program is 64-bit only; so is its installer, which therefore sees the 64-bit registry and folders.
Target amd64-unicode

!include MUI2.nsh
!include "${FILES}"

!define NAME "Zolt计算器"
!define PUBLISHER "标准版"
!define UNINSTALLER "卸载.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
; No time stamps from the build machine in the installer.
SetDateSave off

!define MUI_ICON "../../assets/icon/zolt.ico"
!define MUI_UNICON "../../assets/icon/zolt.ico"
!define MUI_ABORTWARNING

; The built-in pages only: Debian's makensis has no plugins for 64-bit installers.
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Chinese first: the installer speaks English only on a system whose interface language is English.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${NAME} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "MIT; fonts: SIL OFL 1.1"

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro ZOLT_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The shortcut's working folder is the output path: the program's folder, where help.chm is.
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer wrote and nothing else: a file the user put in the folder keeps the folder.
Section Uninstall
  SetShellVarContext all
  Delete "$SMPROGRAMS\${NAME}.lnk"
  !insertmacro ZOLT_REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
