
' A structure whose members are not known: its member designators have no exact form.
today
