nexus/nco_product.v
nco_product_nexus_tb.v
