<?xml version="1.0" encoding="UTF-8"?>
<Layout Version="100">
  <Param Size="1000,1000" PaneNo="4"/>
  <Pane Index="0" Rect="1,1,599,999"/>
  <Pane Index="1" Rect="601,1,999,332"/>
  <Pane Index="2" Rect="601,334,999,665"/>
  <Pane Index="3" Rect="601,667,999,999"/>
</Layout>
